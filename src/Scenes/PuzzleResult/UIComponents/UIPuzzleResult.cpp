/*
 * Drives the whole result view. Init hands the response data to the parts and then hides them, so
 * it has to run before any step. The Play methods are the steps: each shows its parts and either
 * plays a clip on the view's own player or starts tasks on a local LoadChecker and waits for them.
 * isSkipAnimation shortens both kinds of step, and isTotalChallengeStage, set in Init, decides
 * which challenge row is used. The remaining methods pass callbacks and button states to the
 * footer and the boost dialog.
 */
#include "Scenes/PuzzleResult/UIComponents/UIPuzzleResult.h"

#include <exception>
#include <memory>
#include <string>

#include "Common/Error/ServerLog.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"
#include "Scenes/Common/PuzzleResult/ResultHeader.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

namespace {

using Zavel::Common::Error::ServerLog;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;

// Accepts null, so a step can show a part without first checking that the template has it.
void show(engine::Component* component) {
    if (component) {
        component->Owner().SetActive(true);
    }
}
void hide(engine::Component* component) {
    if (component) {
        component->Owner().SetActive(false);
    }
}
// Plain scene objects are not components, so they need this overload; it also hides, when given
// false.
void show(engine::SceneObject* object, bool isActive = true) {
    if (object) {
        object->SetActive(isActive);
    }
}

}  // namespace

// Points each template reference at the clone's own copy. Without this the clone would show, hide
// and animate the parts of the object it was copied from.
void UIPuzzleResult::OnCloned(const engine::CloneMap& map) {
    uiNomalPanel = map.Remap(uiNomalPanel);
    uiBossPanel = map.Remap(uiBossPanel);
    stageNamePanel = map.Remap(stageNamePanel);
    stageHighScore = map.Remap(stageHighScore);
    uiScore = map.Remap(uiScore);
    stagemapBonus = map.Remap(stagemapBonus);
    clearMissionRoot = map.Remap(clearMissionRoot);
    clearConditionTextRoot = map.Remap(clearConditionTextRoot);
    resultIcon = map.Remap(resultIcon);
    challengeList = map.Remap(challengeList);
    totalChallengeList = map.Remap(totalChallengeList);
    playerRewardResult = map.Remap(playerRewardResult);
    puzzleMemberResult = map.Remap(puzzleMemberResult);
    playResultButton = map.Remap(playResultButton);
    headerRoot = map.Remap(headerRoot);
    footer = map.Remap(footer);
    for (auto& image : bgColorImageList) {
        image = map.Remap(image);
    }
    animationPlayer = map.Remap(animationPlayer);
}

void UIPuzzleResult::Init(PuzzleResultSceneDataPack& pack, bool isBossStage,
                          ResultCommon::UIAnimationBlocker* animationBlocker,
                          LoadChecker* checker) {
    // Only the address is kept, and the play result and retry buttons read from it later, so the
    // pack must outlive its use by this view.
    dataPack = &pack;
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
    }
    const auto& response = pack.GetResponse();
    const auto& details = pack.PlayResultDetailResponse();
    // Set before the try block, so a throw from the stage check leaves the ordinary row selected.
    isTotalChallengeStage = false;
    try {
        isTotalChallengeStage = response.stageData &&
                                PuzzleChallengeCalculator::IsSumChallengeStage(*response.stageData);
    } catch (const std::exception& e) {
        // A stage type this build does not know shows the star row of an ordinary stage.
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             std::string("puzzle result stage type: ") + e.what(),
                             ServerLog::ExcludeType::TagAndMessageEqual);
    }
    // Null when either the stage data or its master is absent; the stage name below allows for
    // both.
    const auto* stageMaster = response.stageData && response.stageData->stageMaster
                                  ? &*response.stageData->stageMaster
                                  : nullptr;

    initPanel(response.stagemapId, isBossStage, response.isClear, checker);
    if (stageNamePanel) {
        stageNamePanel->Init(response.stagemapName, stageMaster ? stageMaster->stageNameMsgId : "");
    }
    if (uiScore) {
        // The second value already contains the bonus: a score of 12000 with a scoreBonus of 3000
        // gives 15000.
        uiScore->Init(0, response.score + response.scoreBonus);
    }
    if (stagemapBonus) {
        // The rate comes from the high score play data and is 0 when there is none.
        stagemapBonus->SetBonusData(
            details.highScorePlayData ? details.highScorePlayData->scoreStagemapRate : 0);
        // Hidden here because hideAll does not cover this label; the score step shows it again if
        // it has something to play.
        hide(stagemapBonus.Get());
    }
    initClearCondition(response);
    if (stageHighScore) {
        stageHighScore->Init(response.highScore, response.isNewRecord);
    }
    if (resultIcon) {
        resultIcon->Init(response.isClear);
    }
    if (playResultButton) {
        // The button keeps the action, so both the view and its data pack are checked when the tap
        // comes.
        engine::Ref<UIPuzzleResult> self = this;
        playResultButton->SetOnClickAction([self] {
            if (self && self->dataPack) {
                PlayResultDetails::UIPlayResultDetailsPopup::Open(
                    self->dataPack->PlayResultDetailResponse(),
                    PlayResultDetails::OpenType::PuzzlePlayResult);
            }
        });
    }
    if (challengeList && !isTotalChallengeStage) {
        // A static empty list lets both outcomes be passed by reference, without copying the
        // challenge list.
        static const std::vector<UIChallengeList::StageChallengeData> none;
        challengeList->Init(response.isClear,
                            response.stageData && response.stageData->challengeList
                                ? *response.stageData->challengeList
                                : none,
                            response.challengeBonusRate);
    }
    if (totalChallengeList && isTotalChallengeStage) {
        // stageData can be dereferenced without a check, as isTotalChallengeStage is true only
        // when it is present.
        totalChallengeList->Init(response.isClear, *response.stageData, pack.GetStageData(),
                                 response.challengeBonusRate, response.challengeBoost,
                                 animationBlocker);
    }
    if (playerRewardResult) {
        playerRewardResult->Init(response.getCoinCount, response.getPlayerExp,
                                 response.dropItemList.value_or(
                                     std::vector<ResultCommon::UIDropItemList::ChestItemData>{}),
                                 checker);
    }
    if (puzzleMemberResult) {
        // The view keeps its own copy of the members, with an empty list standing in when the
        // response has none.
        memberDataList = response.partyMemberList.value_or(decltype(memberDataList){});
        puzzleMemberResult->Init(memberDataList, response.charaCardUsePointUpData, checker);
    }
    if (footer) {
        footer->Init();
    }
    Zavel::Scenes::Common::PuzzleResult::AddResultHeader(headerRoot.Get(), checker);
    for (const auto& image : bgColorImageList) {
        if (image) {
            image->SetColor(Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
        }
    }
    // Comes last, once the parts have their content, so that each one first appears in its own
    // step.
    hideAll();
}

// A failed boss stage prepares the boss panel alone, a cleared one prepares both, and an ordinary
// stage prepares the normal panel whether cleared or not. The cleared boss stage needs both
// because PlayClearBossAnimation swaps one for the other.
void UIPuzzleResult::initPanel(const std::string& stagemapId, bool isBossStage, bool isClear,
                               LoadChecker* checker) {
    if (isBossStage && uiBossPanel) {
        uiBossPanel->Init(stagemapId, checker);
    }
    if ((!isBossStage || isClear) && uiNomalPanel) {
        uiNomalPanel->Init(stagemapId, checker);
    }
}

void UIPuzzleResult::initClearCondition(const PuzzleResultSceneDataPack::Response& response) {
    // Tested in this order because each check relies on the one before; front() below needs a list
    // that is not empty.
    if (!clearConditionTextRoot || !response.stageData || !response.stageData->challengeList ||
        response.stageData->challengeList->empty()) {
        return;
    }
    try {
        engine::SceneObject* description = PuzzleChallengeDescriptionFactory::Create(
            response.stageData->challengeList->front(),
            PuzzleChallengeDescriptionFactory::ViewType::PuzzleResultMain);
        if (description) {
            description->SetParent(clearConditionTextRoot.Get(), false);
        }
    } catch (const std::exception& e) {
        // A condition this build cannot describe leaves the line empty; the result goes on.
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             std::string("puzzle result clear condition: ") + e.what(),
                             ServerLog::ExcludeType::TagAndMessageEqual);
    }
}

// Undone piece by piece by the Play methods and ActivePlayResultButton, so a part added here also
// needs a step that shows it.
void UIPuzzleResult::hideAll() {
    hide(uiNomalPanel.Get());
    hide(uiBossPanel.Get());
    hide(stageNamePanel.Get());
    show(headerRoot.Get(), false);
    hide(challengeList.Get());
    hide(totalChallengeList.Get());
    hide(puzzleMemberResult.Get());
    hide(playerRewardResult.Get());
    hide(stageHighScore.Get());
    hide(uiScore.Get());
    hide(resultIcon.Get());
    hide(playResultButton.Get());
    show(clearMissionRoot.Get(), false);
    hide(footer.Get());
}

engine::Task UIPuzzleResult::playClip(const char* clipName) {
    // The view's clips share this one player, and the skip flag is handed along with the clip
    // name.
    co_await ResultCommon::PlayClipToEnd(animationPlayer.Get(), clipName, isSkipAnimation);
}

// The checker is held by reference: callers keep it as a local and await this task, which keeps it
// alive until the loads are done. The skip function is taken by value, so it lives as long as the
// wait.
engine::Task UIPuzzleResult::waitChecker(const LoadChecker& checker, std::function<void()> skip) {
    bool isSkipped = false;
    while (!checker.IsFinish()) {
        // Calls skip once, then goes on waiting, because the skipped parts still have to finish
        // and release the checker. If the flag was already set when the step began, the call comes
        // on the first pass.
        if (isSkipAnimation && !isSkipped) {
            isSkipped = true;
            skip();
        }
        co_await engine::NextFrame{};
    }
}

engine::Task UIPuzzleResult::PlayPanelAnimation(bool isBossStage) {
    show(stageNamePanel.Get());
    // The cast gives both branches the common base type, which the conditional needs since the
    // panels are unrelated classes.
    show(isBossStage ? static_cast<engine::Component*>(uiBossPanel.Get()) : uiNomalPanel.Get());
    co_await playClip(isBossStage ? "BossPanel" : "NomalPanel");
}

engine::Task UIPuzzleResult::PlayScoreCountUpAnimation() {
    // Decided once, so that showing, playing and skipping the bonus agree with each other.
    const bool isBonus = stagemapBonus && stagemapBonus->IsPlayAnimation();
    if (isBonus) {
        show(stagemapBonus.Get());
    }
    show(uiScore.Get());
    LoadChecker checker;
    if (isBonus) {
        // The bonus label and the score report to the same checker, so the step lasts as long as
        // the slower of the two.
        stagemapBonus->PlayAnimation(&checker);
    }
    if (uiScore) {
        StartTask(uiScore->PlayCountUpAnimation(&checker));
    }
    // The parts are checked again inside the function, because it runs in a later frame than the
    // checks above.
    co_await waitChecker(checker, [this, isBonus] {
        if (isBonus && stagemapBonus) {
            stagemapBonus->SkipAnimation();
        }
        if (uiScore) {
            uiScore->SkipAnimation();
        }
    });
}

engine::Task UIPuzzleResult::PlayMissionAnimation() {
    show(resultIcon.Get());
    show(clearMissionRoot.Get());
    // The sound is left out when there is no sound manager; the clip plays either way.
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(SoundCueName::zvl_se_menu_submission_clear);
    }
    co_await playClip("ClearMission");
}

// Follows the same choice as Init, so the row that is shown is the one that received the data. If
// that row is not in the template, the step ends at once.
engine::Task UIPuzzleResult::PlayChallengeAnimation() {
    LoadChecker checker;
    if (isTotalChallengeStage) {
        if (!totalChallengeList) {
            co_return;
        }
        show(totalChallengeList.Get());
        StartTask(totalChallengeList->PlayChallengeAnimation(&checker, false));
        co_await waitChecker(checker, [this] {
            if (totalChallengeList) {
                totalChallengeList->SkipAnimation();
            }
        });
        co_return;
    }
    if (!challengeList) {
        co_return;
    }
    show(challengeList.Get());
    // Started as a separate task instead of awaited, so that waitChecker can watch for a skip
    // while the row runs.
    StartTask(challengeList->PlayChallengeClearAnimation(&checker));
    co_await waitChecker(checker, [this] {
        if (challengeList) {
            challengeList->SkipAnimation();
        }
    });
}

void UIPuzzleResult::TryActiveTotalChallengeBoostButton() {
    if (isTotalChallengeStage && totalChallengeList) {
        totalChallengeList->TryActiveTotalChallengeBoostButton();
    }
}

// On a cumulative stage the list takes over the callback. Otherwise there is no dialog to open and
// the callback runs at once, so a caller waiting for it can go on.
void UIPuzzleResult::OpenTotalChallengeBoostDialog(std::function<void()> finishCallback) {
    if (isTotalChallengeStage && totalChallengeList) {
        totalChallengeList->OpenChallengeBoostDialog(std::move(finishCallback));
    } else if (finishCallback) {
        finishCallback();
    }
}

engine::Task UIPuzzleResult::PlayClearBossAnimation() {
    // The normal panel was given its silhouette by initPanel because the boss stage was cleared; a
    // failed boss stage does not prepare it.
    show(uiNomalPanel.Get());
    hide(uiBossPanel.Get());
    co_await playClip("BossPannelDelite");
}

engine::Task UIPuzzleResult::PlayRewardAnimation() {
    show(headerRoot.Get());
    show(stageHighScore.Get());
    show(playerRewardResult.Get());
    co_await playClip("PlayReward");
    // Begins after the reward clip has ended and is not waited for, so the step can finish while
    // the record animation is still running.
    if (stageHighScore) {
        stageHighScore->PlayNewRecordAnimation();
    }
}

// Without a reward part there is nothing to wait for, so the step ends before a checker is made.
engine::Task UIPuzzleResult::PlayOpenTreasureBoxAnimation() {
    if (!playerRewardResult) {
        co_return;
    }
    LoadChecker checker;
    StartTask(playerRewardResult->PlayOpenTreasureBoxAnimation(&checker));
    co_await waitChecker(checker, [this] {
        if (playerRewardResult) {
            playerRewardResult->SkipAnimation();
        }
    });
}

engine::Task UIPuzzleResult::PlayFadeFooterAnimation() {
    show(footer.Get());
    co_await playClip("Footer");
}

engine::Task UIPuzzleResult::PlayPuzzleMemberListAnimation() {
    show(puzzleMemberResult.Get());
    co_await playClip("PuzzleMemberList");
}

engine::Task UIPuzzleResult::PlayPuzzleMemberGrowthAnimation() {
    if (!puzzleMemberResult) {
        co_return;
    }
    LoadChecker checker;
    // Both growth animations run side by side on one checker, and the step ends when the later one
    // is done. A skip is sent once to the part that owns them.
    StartTask(puzzleMemberResult->PlayFuboExpAnimation(&checker));
    StartTask(puzzleMemberResult->PlayCharaCardUsePointAnimation(&checker));
    co_await waitChecker(checker, [this] {
        if (puzzleMemberResult) {
            puzzleMemberResult->SkipAnimation();
        }
    });
}

// Shows the button that Init wired to the details popup and hideAll turned off.
void UIPuzzleResult::ActivePlayResultButton() {
    show(playResultButton.Get());
}

void UIPuzzleResult::ShowNextAnimationButtonInFooter(std::function<void()> nextButtonCallback) {
    if (!footer) {
        return;
    }
    // The callback is set before the button is activated, so the first tap already has its action.
    footer->SetClickNextButtonCallback(std::move(nextButtonCallback));
    footer->SetActiveNextButton(true);
}

// Changes the button's state alone; the callback set by ShowNextAnimationButtonInFooter is not
// touched.
void UIPuzzleResult::SetActiveNextButton(bool isActive) {
    if (footer) {
        footer->SetActiveNextButton(isActive);
    }
}

void UIPuzzleResult::ShowSceneTransitionButtonInFooter(std::function<void()> okButtonCallback,
                                                       std::function<void()> retryButtonCallback) {
    if (!footer) {
        return;
    }
    footer->SetClickOkButtonCallback(std::move(okButtonCallback));
    footer->SetActiveOKButton(true);
    // Retry is offered when the caller passes a callback and Init has supplied the data; otherwise
    // the OK button is activated alone.
    if (retryButtonCallback && dataPack) {
        const auto& details = dataPack->PlayResultDetailResponse();
        // The card id is taken from the high score deck, which may be absent from the details. As
        // with the other buttons, the callback goes in before the button is activated.
        footer->SetClickRetryButtonCallback(
            details.highScoreDeckData ? details.highScoreDeckData->charaCardId : "",
            std::move(retryButtonCallback));
        footer->SetActiveRetryButton(true);
    }
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
