/*
 * Builds a row of boxes by cloning listElement and opens them as parallel tasks. Init fills
 * dropItemList, which the opening walks to start the boxes and again to pass on a skip. A shared
 * counter tells the waiting task when the last box has reported back.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIDropItemList.h"

#include <memory>

#include "Common/Sounds/SoundManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

void UIDropItemList::Init(const std::vector<ChestItemData>& dropItemDataList,
                          Zavel::Common::Utility::LoadChecker* checker) {
    engine::SceneObject& element = listElement->Owner();
    element.SetActive(false);
    dropItemList.clear();
    for (const ChestItemData& data : dropItemDataList) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(element, element.Parent());
        auto* item = made->GetComponent<UIDropItem>();
        // Filled in while the clone is still inactive, so it does not appear with the template's
        // content.
        item->SetItemData(data, checker);
        made->SetActive(true);
        dropItemList.emplace_back(item);
    }
}

engine::Task UIDropItemList::PlayOpenTreasureBoxAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    // Cleared first, so a skip left over from an earlier opening does not apply to this one.
    isSkipAnimation = false;
    if (dropItemList.empty()) {
        co_return;
    }
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(SoundCueName::zvl_se_menu_gameresult_chestopen);
    }
    // Shared with the items' callbacks, which may run after this task was dropped.
    auto opening = std::make_shared<int>(0);
    for (const engine::Ref<UIDropItem>& item : dropItemList) {
        if (item) {
            // Raised before the box's task starts, since its callback may lower it right away.
            // With three boxes it climbs to 3, and the loop below ends when it is back at 0.
            ++*opening;
            item->StartTask(item->PlayOpenTreasureBoxAnimation([opening] { --*opening; }));
        }
    }
    while (*opening > 0) {
        // Sent again in each frame while the flag is up: a box clears its own flag when its
        // opening starts, so a single early request could be lost.
        if (isSkipAnimation) {
            for (const engine::Ref<UIDropItem>& item : dropItemList) {
                if (item) {
                    item->SkipAnimation();
                }
            }
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
