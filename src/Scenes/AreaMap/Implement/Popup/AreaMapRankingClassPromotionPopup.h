#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::AreaMap {

class AreaMapRankingClassPromotionContent;

// The ranking classes that went up, one row each in the answer's order, in one popup that
// closes with OK.
class AreaMapRankingClassPromotionPopup : public engine::Component {
public:
    using Promotion =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::RankingClassPromotion;

    // `onClose` (may be empty) runs once, after the popup has gone; also at once when the
    // popup's template cannot be shown, so that nothing waits for a popup that never comes.
    static void Open(const std::vector<Promotion>& dataList, std::function<void()> onClose);

    // Template.
    engine::Ref<engine::SceneObject> contentArea;
    engine::Ref<AreaMapRankingClassPromotionContent> contentClone;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonOK;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(const std::vector<Promotion>& dataList, std::function<void()> onClose);

    std::function<void()> closeAction;
    engine::Ref<engine::SceneObject> wrapper;
};

}  // namespace Zavel::Scenes::AreaMap
