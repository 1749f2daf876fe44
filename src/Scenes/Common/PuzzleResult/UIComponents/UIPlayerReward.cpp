/*
 * Fills the reward panel and runs the opening of its chests. Init writes the coin and experience
 * amounts, requests the coin icon and hands the drops to the item list, passing the same checker
 * to both. PlayOpenTreasureBoxAnimation then lets the list animate in a task of its own and polls
 * it each frame, forwarding a skip while it waits.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIPlayerReward.h"

#include "Common/Data/GlobalDataManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Data::GlobalDataManager;
using Zavel::Common::Utility::LoadChecker;

void UIPlayerReward::Init(std::int32_t getCoin, std::int32_t getExp,
                          const std::vector<UIDropItemList::ChestItemData>& dropItemDataList,
                          LoadChecker* checker) {
    // The image itself is not drawn; it serves as the holder that the created icon is fitted to.
    getCoinImage->SetEnabled(false);
    const auto& items = GlobalDataManager::Instance().GetDisplayItemDatas();
    engine::Ref<engine::Image> holder = getCoinImage;
    // Without display item data, an empty ItemData stands in for the coin. The callback captures
    // the holder alone, not the panel.
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, items ? items->fuboCurrency.coin.free : UIDropItem::ItemData{},
        checker, [holder](engine::SceneObject* icon) { Icon::FitIconToHolder(holder, icon); });
    getCoinTitleText->SetTextFromMessageMasterId("G_puzzleResult_main_001");
    // The format groups thousands: 12345 reads "12,345", and 0 still reads "0".
    getCoinText->SetText(engine::FormatNumber(std::int64_t{getCoin}, "#,0"));
    getPlayerExpTitleText->SetTextFromMessageMasterId("G_puzzleResult_main_002");
    getPlayerExpText->SetText(engine::FormatNumber(std::int64_t{getExp}, "#,0"));
    dropItemTitle->SetTextFromMessageMasterId("G_puzzleResult_main_003");
    dropItemList->Init(dropItemDataList, checker);
    const bool isEmpty = dropItemDataList.empty();
    // Set in both directions, so a later Init with drops hides the message again.
    dropItemNoMessage->Owner().SetActive(isEmpty);
    if (isEmpty) {
        dropItemNoMessage->SetTextFromMessageMasterId("G_puzzleResult_dropItem_no");
    }
}

engine::Task UIPlayerReward::PlayOpenTreasureBoxAnimation(LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    // Lives in this task's frame while the list's task reports to it, so the loop below must not
    // end before that task is done.
    LoadChecker boxes;
    // Started rather than awaited, which leaves this task free to pass on a skip every frame.
    dropItemList->StartTask(dropItemList->PlayOpenTreasureBoxAnimation(&boxes));
    while (!boxes.IsFinish()) {
        if (isSkipAnimation) {
            dropItemList->SkipAnimation();
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIPlayerReward::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    getCoinImage = map.Remap(getCoinImage);
    getCoinTitleText = map.Remap(getCoinTitleText);
    getCoinText = map.Remap(getCoinText);
    getPlayerExpTitleText = map.Remap(getPlayerExpTitleText);
    getPlayerExpText = map.Remap(getPlayerExpText);
    dropItemTitle = map.Remap(dropItemTitle);
    dropItemList = map.Remap(dropItemList);
    dropItemNoMessage = map.Remap(dropItemNoMessage);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
