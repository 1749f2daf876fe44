#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::CharaCard {

// A chara card's small icon: its small picture and mascot block in the small frame of its
// grade, from downloaded content.
class UIUserCharaCardIcon : public engine::Component {
public:
    // `callback` runs once all three pictures are in (or have failed).
    void UpdateIcon(const std::string& charaCardId,
                    Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade frameGrade,
                    std::function<void()> callback);

    // Template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<engine::SceneObject> bgmImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker;
};

}  // namespace Zavel::Scenes::Common::CharaCard
