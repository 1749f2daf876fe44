/*
 * Declares a panel that shows either a list of rewards or a message in its place. One of the two
 * Init methods is called on a fresh copy of the panel; it records the mode and drives the template
 * widgets through the private helpers.
 */
#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/ChestItemDetailData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

// One panel of the reward list: the three-star reward, or what the stage's chests can drop.
class UIStageRewardPanel : public engine::Component {
public:
    enum class RewardType { ThreeStar = 0, DropItem = 1 };

    // An empty list shows the no-item message. isGetItem applies to all items of the list alike.
    void InitThreeStarRewardList(const std::vector<UIStageRewardItem::ItemData>& itemDataList,
                                 bool isGetItem, Zavel::Common::Utility::LoadChecker* checker);
    // A locked chest shows only its message, whatever the list holds.
    void InitDropItemList(const std::vector<UIStageRewardItem::ChestItemDetailData>& itemDataList,
                          bool isUnlockedDropChest, Zavel::Common::Utility::LoadChecker* checker);

    // Tells which Init method ran last; before either has run it is ThreeStar.
    RewardType GetRewardType() const { return rewardType; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> panelTitleText;
    engine::Ref<engine::SceneObject> stageRewardItemListRoot;
    // Pattern for the items: it is hidden by the Init methods and cloned once per entry.
    engine::Ref<UIStageRewardItem> stageRewardItem;
    // Shown only beside a visible drop list, so it is off for the three-star reward.
    engine::Ref<engine::SceneObject> dropItemTipsRoot;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> dropItemTipsText;
    engine::Ref<engine::SceneObject> noItemMessageTextRoot;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noItemMessageText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setRewardType(RewardType type);
    // When isUnlock is false the locked message shows and isNoItem is ignored.
    void activeNoItemMessage(bool isNoItem, bool isUnlock);
    UIStageRewardItem* newItem();

    RewardType rewardType = RewardType::ThreeStar;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
