#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageMapStarRewardData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// What one star count on the map paid: the map's name and the count, a row per item. OK closes
// it.
class StageMapStarRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using StarRewardData = Zavel::Common::Network::Http::Protocol::Data::StageMapStarRewardData;
    using Group = std::pair<std::int32_t, std::vector<ItemData>>;

    // The rewards by star count, the fewest stars first, each count's items in list order.
    static std::vector<Group> GroupByStarCount(const std::vector<StarRewardData>& rewards);

    // Null, after `onClose` has run, when the template is missing.
    static StageMapStarRewardPopup* Open(const std::string& stageMapNameMsgId,
                                         std::int32_t starCount, const std::vector<ItemData>& items,
                                         std::function<void()> onClose);
    void Initialize(const std::string& stageMapNameMsgId, std::int32_t starCount,
                    const std::vector<ItemData>& items, std::function<void()> onClose);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> starCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> dialogTitleText;
    engine::Ref<engine::SceneObject> rewardContentArea;
    // A row: "RewadrNameText" with its text, "ItemIcon" where the icon goes.
    engine::Ref<engine::SceneObject> rewardCloneBase;

    const std::vector<engine::Ref<engine::SceneObject>>& Rows() const { return rows; }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void()> onCloseCallback;
    std::vector<engine::Ref<engine::SceneObject>> rows;
};

}  // namespace Zavel::Scenes::StageMap
