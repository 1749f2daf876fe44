#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

// A deck's support slot: the chosen support, an empty slot, or the slot still locked. A tap on
// an unlocked slot asks for the support candidates.
class UISupportSettings : public engine::Component {
public:
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;

    // The value that stands for no support.
    static inline const std::optional<SupportData> EmptySupportSettings = std::nullopt;
    static bool IsEmptySupport(const std::optional<SupportData>& supportData) {
        return !supportData.has_value();
    }

    void Init(bool isUnlockedSupport, std::function<void()> clickSupportCardCallback);
    // The pictures load on the widget's own checker, which nobody waits for.
    void SetSupportChara(const std::optional<SupportData>& selectedSupportData);

    // Template.
    engine::Ref<engine::SceneObject> viewSupportSelectedRoot;
    engine::Ref<engine::SceneObject> viewSupportNotSelectedRoot;
    engine::Ref<engine::SceneObject> viewSupportDisabledRoot;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> supportButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isUnlockedSupport = false;
    // Made on first use, never shared with the template's copies.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
