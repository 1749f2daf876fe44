/*
 * Loads the result's view and its touch blocker, then plays one view operation at a time for the
 * steps. An operation raises the blocker, awaits the view's task, lowers the blocker and calls
 * back, and that callback starts the next step. The two popup steps take the same path with
 * routines of their own. Init must come before CreateSceneUI, which hands the checker to both
 * loads. A missing view or blocker is tolerated: steps then end at once, or play without blocking
 * taps.
 */
#include "Scenes/StageCharaPuzzleResult/PuzzleResultViewController.h"

#include <utility>
#include <vector>

#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/PuzzleResult/ResultPopups.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
namespace ResultShared = Zavel::Scenes::Common::PuzzleResult;
using ResultBlocker = Zavel::Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker;
using Zavel::Common::Utility::LoadChecker;

// Pause between the start of the level-up step and its popup; the blocker still takes the taps
// during it.
constexpr float kLvUpPopupDelaySeconds = 0.3f;

}  // namespace

void PuzzleResultViewController::Init(std::shared_ptr<StageCharaPuzzleResultSceneDataPack> pack,
                                      std::shared_ptr<LoadChecker> checker) {
    dataPack = std::move(pack);
    initLoadChecker = std::move(checker);
}

// Starts both loads and returns without waiting for them; they report to the checker given in
// Init. The callbacks hold a checked reference to this controller, because a load may finish after
// it has gone.
void PuzzleResultViewController::CreateSceneUI() {
    engine::Ref<PuzzleResultViewController> self = this;
    LoadChecker* checker = initLoadChecker.get();
    auto& loads = Zavel::Scenes::Common::ChromeLoads::Current();
    loads.Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::
                              Scenes__StageCharaPuzzleResult__UITemplates__CharaPuzzleResult),
        checker, [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Zavel::Scenes::Common::InstantiateTemplate(asset);
            if (!made) {
                return;
            }
            // The object exists already at this point, so it is destroyed here when no controller
            // is left to hold it.
            if (!self) {
                engine::SceneObject::Destroy(made);
                return;
            }
            self->puzzleResult = made->GetComponent<UIComponents::UIPuzzleResult>();
            if (self->puzzleResult) {
                // Passes on the checker this controller holds at that moment, which is null once
                // ResetInitLoadChecker has run.
                self->puzzleResult->Init(*self->dataPack, self->initLoadChecker.get());
            }
        });
    loads.Template(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__StageCharaPuzzleResult__UITemplates__AnimationBlocker),
        checker, [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Zavel::Scenes::Common::InstantiateTemplate(asset);
            if (!made) {
                return;
            }
            auto* blocker = made->GetComponentInChildren<ResultBlocker>();
            // A template without a blocker component is of no use and is removed; animationBlocker
            // then stays empty, and raising or lowering it does nothing.
            if (!self || !blocker) {
                engine::SceneObject::Destroy(made);
                return;
            }
            if (auto* canvas = made->GetComponent<engine::Canvas>()) {
                canvas->SetWorldCamera(engine::Camera::Main());
            }
            self->animationBlocker = blocker;
            // Starts lowered; the first step that plays an animation raises it.
            self->disableAnimationBlocker();
        });
}

// Asks for the active state in the hierarchy, so a touch blocker under an inactive parent counts
// as not blocking.
bool PuzzleResultViewController::IsBlocking() const {
    return animationBlocker && animationBlocker->touchBlocker &&
           animationBlocker->touchBlocker->Owner().ActiveInHierarchy();
}

void PuzzleResultViewController::enableAnimationBlocker() {
    if (animationBlocker) {
        // The steps give no tap action: a tap on the blocker does nothing at all.
        animationBlocker->SetClickCallback(nullptr);
        animationBlocker->SetEnableTouchBlock(true);
    }
}

void PuzzleResultViewController::disableAnimationBlocker() {
    if (animationBlocker) {
        animationBlocker->SetEnableTouchBlock(false);
    }
}

// Both parameters are taken by value so that they live in the coroutine's frame while the
// animation is awaited.
engine::Task PuzzleResultViewController::animationWithAnimationBlocker(
    engine::Task animation, EndCallback endAnimationCallback) {
    enableAnimationBlocker();
    co_await std::move(animation);
    // Must come before the callback. When the panel animation ends, for example, the callback
    // starts the score step, which raises the blocker at once; lowering it afterwards would leave
    // the score animation open to taps.
    disableAnimationBlocker();
    if (endAnimationCallback) {
        // Starts the next step, whose blocker goes up within this call.
        endAnimationCallback();
    }
}

// Returns without waiting for the animation, so the end callback is how a caller learns that it
// has finished.
void PuzzleResultViewController::playAnimationWithBlocker(engine::Task animation,
                                                          EndCallback endAnimationCallback) {
    StartTask(animationWithAnimationBlocker(std::move(animation), std::move(endAnimationCallback)));
}

// Common path of the steps that are a single view animation; the member pointer says which one.
// The callback may run before this returns, so callers must be ready to move on within the call.
void PuzzleResultViewController::playViewStep(ViewStep step, EndCallback endAnimationCallback) {
    UIComponents::UIPuzzleResult* view = puzzleResult.Get();
    if (!view) {
        // Without its view a step has nothing to show: it ends at once.
        if (endAnimationCallback) {
            endAnimationCallback();
        }
        return;
    }
    playAnimationWithBlocker((view->*step)(), std::move(endAnimationCallback));
}

void PuzzleResultViewController::PlayPanelAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayPanelAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayScoreCountUpAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayScoreCountUpAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayPurposeAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayPurposeAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayRewardAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayRewardAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayOpenTreasureBoxAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayOpenTreasureBoxAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayFadeFooterAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayFadeFooterAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayPuzzleMemberSlideInAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayPuzzleMemberListAnimation, std::move(callback));
}
void PuzzleResultViewController::PlayPuzzleMemberGrowthAnimation(EndCallback callback) {
    playViewStep(&UIComponents::UIPuzzleResult::PlayPuzzleMemberGrowthAnimation,
                 std::move(callback));
}

void PuzzleResultViewController::PlayPlayerLvUpAnimation(EndCallback endAnimationCallback) {
    // The routine runs the callback itself, so the wrapper gets none; given to both, it would
    // advance the steps twice. The wrapper lowers the blocker once more after the routine, which
    // fits a following step that leaves the blocker down, as the Next button step does.
    playAnimationWithBlocker(playerLvUpRoutine(std::move(endAnimationCallback)), nullptr);
}

// Needs playerLevelupRewardData in the answer, which is read without a check: the step is meant to
// run only when that reward is there.
engine::Task PuzzleResultViewController::playerLvUpRoutine(EndCallback endCallback) {
    co_await engine::WaitSeconds{kLvUpPopupDelaySeconds};
    // The popup takes its own taps; the screen under it is free again (the details button).
    disableAnimationBlocker();
    // Stands in when the answer has no party list, so the popup opens with no members. Being
    // static, it outlives any use of the reference below.
    static const std::vector<PlayerLvUp::UIPlayerLvUpPopup::PartyMember> none;
    const auto& members = response().partyMemberList ? *response().partyMemberList : none;
    // Capturing by reference works because `members` lives in this coroutine's frame, which is
    // kept while the wait for the closing is pending.
    co_await ResultShared::WaitResultPopup("level up", [&](std::function<void()> closed) {
        PlayerLvUp::UIPlayerLvUpPopup::Open(members, *response().playerLevelupRewardData,
                                            std::move(closed));
    });
    if (endCallback) {
        endCallback();
    }
}

void PuzzleResultViewController::OpenUsePointLvUpRewardPopup(EndCallback endCallback) {
    // Unlike the level-up step, the blocker stays up until the routine has ended, and the wrapper
    // runs the callback.
    playAnimationWithBlocker(openUsePointRewardPopupRoutine(), std::move(endCallback));
}

// Shows the popups strictly one group after the other: the character card's are awaited before the
// scene cards' begin. A group missing from the answer is skipped, and with neither the routine
// ends at once.
engine::Task PuzzleResultViewController::openUsePointRewardPopupRoutine() {
    if (response().charaCardUsePointUpData) {
        co_await ResultShared::OpenCharaCardUsePointRewardPopups(
            *response().charaCardUsePointUpData);
    }
    if (response().sceneCardUsePointUpDataList) {
        co_await ResultShared::OpenSceneCardUsePointRewardPopups(
            *response().sceneCardUsePointUpDataList);
    }
}

void PuzzleResultViewController::SetActiveNextButton(bool isActive) {
    if (puzzleResult) {
        puzzleResult->SetActiveNextButton(isActive);
    }
}

// Without a view the callback is dropped and no tap could ever advance the steps; the scene
// therefore checks for the view before it starts them. The same holds for SetOkButton.
void PuzzleResultViewController::SetNextButtonClickCallback(std::function<void()> callback) {
    if (puzzleResult) {
        puzzleResult->SetClickNextButtonCallback(std::move(callback));
    }
}

void PuzzleResultViewController::SetOkButton(std::function<void()> clickCallback) {
    if (puzzleResult) {
        puzzleResult->SetClickOkButtonCallback(std::move(clickCallback));
    }
}

void PuzzleResultViewController::SetActiveNextSceneButton() {
    if (puzzleResult) {
        puzzleResult->SetActiveOKButton(true);
    }
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
