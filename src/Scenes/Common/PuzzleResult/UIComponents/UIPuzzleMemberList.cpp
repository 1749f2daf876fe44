/*
 * Builds one row per party member from a hidden template and animates the rows together. Init
 * clones and fills the rows; each Play method then sends a UIPuzzleMember method through runRows,
 * which starts it on every live row and waits until all have called back. A skip set on the list
 * is passed down to the rows from that wait loop.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMemberList.h"

#include <memory>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Utility::LoadChecker;

void UIPuzzleMemberList::Init(std::vector<MemberData>& memberDataList,
                              const std::optional<UsePointUpData>& charaCardUsePointUpData,
                              LoadChecker* checker) {
    engine::SceneObject& element = listElement->Owner();
    element.SetActive(false);
    memberList.clear();
    for (MemberData& member : memberDataList) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(element, element.Parent());
        made->SetActive(true);
        auto* row = made->GetComponent<UIPuzzleMember>();
        // A row is main when its card id matches the use-point data, and only then does it receive
        // that data. Without the data no row is main, so no level-up voice plays.
        const bool isMain =
            charaCardUsePointUpData && charaCardUsePointUpData->charaCardId == member.charaCardId;
        row->Init(member, isMain, checker,
                  isMain ? charaCardUsePointUpData : std::optional<UsePointUpData>{});
        memberList.emplace_back(row);
    }
}

engine::Task UIPuzzleMemberList::runRows(RowTask task) {
    // Shared with the rows' callbacks, which run on the rows' own tasks.
    auto running = std::make_shared<int>(0);
    for (const engine::Ref<UIPuzzleMember>& row : memberList) {
        if (row) {
            // Counted before the start, so a callback that runs at once cannot take the count
            // below zero. With five entries, one of them null, it reaches four. Each row task must
            // call back exactly once for the wait to end.
            ++*running;
            row->StartTask((row.Get()->*task)([running] { --*running; }));
        }
    }
    do {
        if (isSkipAnimation) {
            for (const engine::Ref<UIPuzzleMember>& row : memberList) {
                if (row) {
                    row->SkipAnimation();
                }
            }
        }
        co_await engine::NextFrame();
    } while (*running > 0);
}

engine::Task UIPuzzleMemberList::PlayFuboExpAnimation(LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    // The phases run in sequence: no row shows its level-up result until the slowest gauge is
    // done. One load spans both.
    co_await runRows(&UIPuzzleMember::PlayGetFuboExpAnimation);
    co_await runRows(&UIPuzzleMember::PlayLevelUpResultAnimation);
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

engine::Task UIPuzzleMemberList::PlayCharaCardUsePointAnimation(LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    co_await runRows(&UIPuzzleMember::PlayCharaCardUsePointAnimation);
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
