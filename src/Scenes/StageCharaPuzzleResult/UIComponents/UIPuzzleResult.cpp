/*
 * Fills the result view from the scene's data pack, then plays it back step by step. Init hands
 * each part its share of the response and hides the parts last, so Init has to run before the step
 * tasks. Each step switches on the parts it needs, then waits on a named clip of the shared
 * animation player or on animations the parts run themselves. The footer setters only forward to
 * the footer. Parts are null-checked before use, so a template lacking one still plays the
 * remaining steps.
 */
#include "Scenes/StageCharaPuzzleResult/UIComponents/UIPuzzleResult.h"

#include <memory>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleResult/ResultHeader.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

namespace {

using Zavel::Common::Utility::LoadChecker;

// Switches the whole object that owns the component, not just the component; a null part is
// skipped.
void setShown(engine::Component* component, bool isActive) {
    if (component) {
        component->Owner().SetActive(isActive);
    }
}
void setShown(engine::SceneObject* object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

// Waits while the loads started on `checker` run.
engine::Task waitFinished(const LoadChecker& checker) {
    // The test comes before the first yield, so a checker that is already finished costs no frame.
    // The checker is held by reference and must outlive the wait.
    while (!checker.IsFinish()) {
        co_await engine::NextFrame{};
    }
}

}  // namespace

void UIPuzzleResult::OnCloned(const engine::CloneMap& map) {
    // Each reference still points into the template after cloning; remapping moves it to the
    // matching part of this copy.
    Component::OnCloned(map);
    uiCharaPanel = map.Remap(uiCharaPanel);
    stageNamePanel = map.Remap(stageNamePanel);
    uiScore = map.Remap(uiScore);
    clearPurposeRoot = map.Remap(clearPurposeRoot);
    purposeText = map.Remap(purposeText);
    playerRewardResult = map.Remap(playerRewardResult);
    puzzleMemberResult = map.Remap(puzzleMemberResult);
    playResultButton = map.Remap(playResultButton);
    headerRoot = map.Remap(headerRoot);
    footer = map.Remap(footer);
    animationPlayer = map.Remap(animationPlayer);
}

void UIPuzzleResult::Init(StageCharaPuzzleResultSceneDataPack& pack, LoadChecker* checker) {
    // Kept for the play result button, which reads the details from the pack when it is tapped,
    // long after Init has returned.
    dataPack = &pack;
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
    }
    // Replaces whatever the clone carried with the player on the view's own object; the clips of
    // the steps are played on this one.
    animationPlayer = Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>();
    const auto& response = pack.GetResponse();
    if (uiCharaPanel) {
        uiCharaPanel->Init(response.charaCardId, checker);
    }
    if (stageNamePanel) {
        stageNamePanel->Init();
    }
    if (uiScore) {
        // The bonus is folded into the figure handed over: a score of 12000 with a bonus of 3000
        // gives 15000.
        uiScore->Init(0, response.score + response.scoreBonus);
    }
    if (purposeText) {
        purposeText->SetTextFromMessageMasterId("G_Cstage_Setup_0001");
    }
    if (playResultButton) {
        // The handler holds a reference it tests on each tap instead of a bare this, so a tap
        // finding no view does nothing.
        engine::Ref<UIPuzzleResult> self = this;
        playResultButton->SetOnClickAction([self] {
            if (self) {
                self->onClickPlayResult();
            }
        });
    }
    if (playerRewardResult) {
        // A response without a drop list is treated as one with no drops, so the coins and
        // experience are still set up.
        playerRewardResult->Init(response.getCoinCount, response.getPlayerExp,
                                 response.dropItemList.value_or(
                                     std::vector<ResultCommon::UIDropItemList::ChestItemData>{}),
                                 checker);
    }
    if (puzzleMemberResult) {
        // The list is stored in the view rather than in a temporary, so it lives as long as the
        // view does; an absent list becomes an empty one.
        memberDataList = response.partyMemberList.value_or(decltype(memberDataList){});
        puzzleMemberResult->Init(memberDataList, response.charaCardUsePointUpData, checker);
    }
    if (footer) {
        // Retry belongs to the stage map: it never shows here.
        footer->Init();
    }
    Zavel::Scenes::Common::PuzzleResult::AddResultHeader(headerRoot.Get(), checker);
    // Comes after the parts are filled and their loads started, so that nothing shows until its
    // own step turns it on.
    hideAll();
}

void UIPuzzleResult::onClickPlayResult() {
    if (dataPack) {
        PlayResultDetails::UIPlayResultDetailsPopup::Open(
            dataPack->PlayResultDetailResponse(), PlayResultDetails::OpenType::PuzzlePlayResult);
    }
}

void UIPuzzleResult::hideAll() {
    setShown(uiCharaPanel.Get(), false);
    setShown(stageNamePanel.Get(), false);
    setShown(headerRoot.Get(), false);
    setShown(clearPurposeRoot.Get(), false);
    setShown(puzzleMemberResult.Get(), false);
    setShown(playerRewardResult.Get(), false);
    setShown(uiScore.Get(), false);
    setShown(playResultButton.Get(), false);
    setShown(footer.Get(), false);
}

engine::Task UIPuzzleResult::playClip(const char* clipName) {
    // Static, so the flag outlives every suspended run of this coroutine even if it is taken by
    // reference; it stays false, so it cannot cut a clip short.
    static const bool never = false;
    co_await ResultCommon::PlayClipToEnd(animationPlayer.Get(), clipName, never);
}

engine::Task UIPuzzleResult::PlayPanelAnimation() {
    // Both parts are switched on before the clip starts, as the steps for the purpose, reward and
    // footer also do.
    setShown(stageNamePanel.Get(), true);
    setShown(uiCharaPanel.Get(), true);
    co_await playClip("CharaPannel");
}

engine::Task UIPuzzleResult::PlayScoreCountUpAnimation() {
    setShown(uiScore.Get(), true);
    // The score runs its own count-up instead of a clip of the shared player; without a score the
    // step ends at once.
    if (uiScore) {
        co_await uiScore->PlayCountUpAnimation(nullptr);
    }
}

engine::Task UIPuzzleResult::PlayPurposeAnimation() {
    setShown(clearPurposeRoot.Get(), true);
    co_await playClip("Purpose");
}

engine::Task UIPuzzleResult::PlayRewardAnimation() {
    setShown(headerRoot.Get(), true);
    setShown(playerRewardResult.Get(), true);
    setShown(playResultButton.Get(), true);
    co_await playClip("PlayReward");
}

engine::Task UIPuzzleResult::PlayOpenTreasureBoxAnimation() {
    if (!playerRewardResult) {
        co_return;
    }
    // The checker lives in this coroutine's frame, and the step ends when the checker reads
    // finished, not when the started task returns.
    LoadChecker checker;
    StartTask(playerRewardResult->PlayOpenTreasureBoxAnimation(&checker));
    co_await waitFinished(checker);
}

engine::Task UIPuzzleResult::PlayFadeFooterAnimation() {
    setShown(footer.Get(), true);
    co_await playClip("Footer");
}

engine::Task UIPuzzleResult::PlayPuzzleMemberListAnimation() {
    // The list shows only once its clip runs (a clip starts as it is played), so it never
    // flashes in its final place first.
    const bool isPlayed = ResultCommon::PlayAddedClip(animationPlayer.Get(), "PuzzleMemberList");
    // Shown even when the clip could not be played, so the list is not lost with its animation.
    setShown(puzzleMemberResult.Get(), true);
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    // If no clip was played the step ends here without waiting a frame. The player is tested again
    // each frame because it may go away while the task is suspended.
    while (isPlayed && player && player->IsPlay()) {
        co_await engine::NextFrame{};
    }
}

engine::Task UIPuzzleResult::PlayPuzzleMemberGrowthAnimation() {
    if (!puzzleMemberResult) {
        co_return;
    }
    LoadChecker checker;
    // Both animations are started before the wait and share one checker, so they run side by side
    // and the step lasts as long as the slower one.
    StartTask(puzzleMemberResult->PlayFuboExpAnimation(&checker));
    StartTask(puzzleMemberResult->PlayCharaCardUsePointAnimation(&checker));
    co_await waitFinished(checker);
}

void UIPuzzleResult::SetActiveNextButton(bool isActive) {
    if (footer) {
        footer->SetActiveNextButton(isActive);
    }
}

void UIPuzzleResult::SetClickNextButtonCallback(std::function<void()> callback) {
    // Without a footer the callback is dropped, and nothing will call it later.
    if (footer) {
        footer->SetClickNextButtonCallback(std::move(callback));
    }
}

void UIPuzzleResult::SetClickOkButtonCallback(std::function<void()> callback) {
    if (footer) {
        footer->SetClickOkButtonCallback(std::move(callback));
    }
}

void UIPuzzleResult::SetActiveOKButton(bool isActive) {
    if (footer) {
        footer->SetActiveOKButton(isActive);
    }
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
