/*
 * Loads the result view and then drives it as one coroutine, in which each step is awaited before
 * the next begins. Init has to come first, because the steps read the response through dataPack
 * and the view arrives later, in a load callback. Where the sequence waits for a button or a
 * dialog, it raises a member flag and looks at it once a frame until a callback lowers it. Those
 * callbacks hold an engine::Ref to the controller and test it before use. The way out is a
 * stage-map request whose answer loads the next scene.
 */
#include "Scenes/PuzzleResult/PuzzleResultController.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/PuzzleResult/ResultPopups.h"
#include "Scenes/Common/PuzzleResult/ResultRewardRules.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "Scenes/PuzzleResult/HighScoreRewardPopup/UIHighScoreRewardPopup.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"

namespace Zavel::Scenes::PuzzleResult {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace ResultShared = Zavel::Scenes::Common::PuzzleResult;
using HighScoreUpdate::UIHighScoreUpdatePopup;
using Zavel::Common::Error::ServerLog;
using Zavel::Common::Utility::LoadChecker;

// The pause falls inside openPlayerLvUpPopup, which is run with the blocker on, so taps are
// already held back while it lasts.
constexpr float kLvUpPopupDelaySeconds = 0.3f;

// The exclusion goes by tag and message, and the tag is the same for each report here, so a value
// that should tell two reports apart has to be in the message, as the type number is in
// CheckBossStageType.
void report(const std::string& message) {
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException, message,
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace

// The ordinary types are listed one by one, mid_boss among them, so that default is reached just
// by a value with no case here. A new type needs its own case, or it is reported and treated as
// ordinary.
bool PuzzleResultController::CheckBossStageType(StageType stageType) {
    switch (stageType) {
        case StageType::normal:
        case StageType::scene_l:
        case StageType::scene_m:
        case StageType::scene_s:
        case StageType::movie:
        case StageType::mid_boss:
        case StageType::secret_normal:
        case StageType::secret_scene:
            return false;
        case StageType::boss_normal:
        case StageType::boss_scene:
            return true;
        default:
            // A type the result has no panel for: shown as an ordinary stage.
            report("該当するstageTypeがありません。追加してください。 stageType=" +
                   std::to_string(static_cast<int>(stageType)));
            return false;
    }
}

// The load callback keeps `checker` as a plain pointer, so the caller must keep it alive until the
// load is done; PuzzleResultScene::LoadResources does so by awaiting it.
void PuzzleResultController::Init(std::shared_ptr<PuzzleResultSceneDataPack> pack,
                                  LoadChecker* checker) {
    namespace Dialog = Zavel::Scenes::Common::Dialog;
    // Has to be set before the next line, since response() dereferences dataPack.
    dataPack = std::move(pack);
    const auto& stageData = response().stageData;
    // A response without stage data or without its master counts as an ordinary stage, and nothing
    // is reported for it.
    isBossStage = stageData && stageData->stageMaster &&
                  CheckBossStageType(stageData->stageMaster->stageType);
    // Made before the template is asked for, because the callback hands the blocker on to the
    // view's Init.
    animationBlocker =
        Zavel::Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker::Create();
    engine::Ref<PuzzleResultController> self = this;
    Zavel::Scenes::Common::ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__PuzzleResult__UITemplates__PuzzleResult),
        checker, [self, checker](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            // When nothing could be made, puzzleResult stays null, and PlayResultAnimation answers
            // that with its error dialog.
            engine::SceneObject* made = Zavel::Scenes::Common::InstantiateTemplate(asset);
            if (!made) {
                return;
            }
            // The controller went away during the load. The new object would have no owner, so it
            // is destroyed here.
            if (!self) {
                engine::SceneObject::Destroy(made);
                return;
            }
            self->puzzleResult = made->GetComponent<UIComponents::UIPuzzleResult>();
            if (self->puzzleResult) {
                self->puzzleResult->Init(*self->dataPack, self->isBossStage,
                                         self->animationBlocker.Get(), checker);
            }
        });
}

// Empty when the play has no high-score deck. The high-score popups then get an empty card id and,
// as their voice id is the same string, no voice.
std::string PuzzleResultController::mainCharaCardId() const {
    const auto& deck = dataPack->PlayResultDetailResponse().highScoreDeckData;
    return deck ? deck->charaCardId : std::string();
}

bool PuzzleResultController::isClearBossStage() const {
    return response().isClear && isBossStage;
}

// A missing list and an empty one both mean no reward popup. openRankingScoreReward dereferences
// the list without a test of its own, so call it only after this returned true.
bool PuzzleResultController::isGetRankingScoreReward() const {
    const auto& list = response().rankingScoreRewardDataList;
    return list && !list->empty();
}

bool PuzzleResultController::isSendFriendRequest() const {
    return response().friendData.has_value();
}

bool PuzzleResultController::isAutoOpenTotalChallengeBoostDialog() const {
    return response().challengeBoost && response().challengeBoost->isPopup;
}

// Takes the task by value, so this coroutine's frame owns the animation while it waits for it. The
// surface goes off again after each step, which leaves the buttons free in the waits between
// steps.
engine::Task PuzzleResultController::playAnimationWithAnimationBlocker(engine::Task animation) {
    if (animationBlocker) {
        animationBlocker->SetEnableTouchBlock(true);
    }
    co_await std::move(animation);
    // Tested a second time because the blocker may have been destroyed while the animation ran.
    if (animationBlocker) {
        animationBlocker->SetEnableTouchBlock(false);
    }
}

// Needs playerLevelupRewardData to be set, which the caller checks first. A response without a
// party list opens the popup with no members.
engine::Task PuzzleResultController::openPlayerLvUpPopup() {
    co_await engine::WaitSeconds{kLvUpPopupDelaySeconds};
    static const std::vector<PlayerLvUp::UIPlayerLvUpPopup::PartyMember> none;
    const auto& members = response().partyMemberList ? *response().partyMemberList : none;
    co_await ResultShared::WaitResultPopup("level up", [&](std::function<void()> closed) {
        PlayerLvUp::UIPlayerLvUpPopup::Open(members, *response().playerLevelupRewardData,
                                            std::move(closed));
    });
}

// An empty voice id is how the popup is told to stay silent. The string lives in this coroutine's
// frame, so the lambda may hold it by reference during the wait; the two methods below do the
// same.
engine::Task PuzzleResultController::openPlayerHighScoreUpdate(bool isPlayVoice) {
    const std::string voice = isPlayVoice ? mainCharaCardId() : std::string();
    co_await ResultShared::WaitResultPopup("player high score", [&](std::function<void()> closed) {
        UIHighScoreUpdatePopup::OpenPlayerHighScoreView(mainCharaCardId(), totalScore(),
                                                        std::move(closed), voice);
    });
}

// `data` is a reference into the response's list, which stays valid through the wait because
// dataPack holds the response.
engine::Task PuzzleResultController::openRankingHighScoreUpdate(const RankingData& data,
                                                                bool isPlayVoice) {
    const std::string voice = isPlayVoice ? mainCharaCardId() : std::string();
    co_await ResultShared::WaitResultPopup("ranking high score", [&](std::function<void()> closed) {
        UIHighScoreUpdatePopup::OpenRankingHighScoreView(data.bgImageId, totalScore(), data,
                                                         std::move(closed), voice);
    });
}

engine::Task PuzzleResultController::openFuboHighScoreUpdate(bool isPlayVoice) {
    const std::string voice = isPlayVoice ? mainCharaCardId() : std::string();
    // The card's name comes with its use-point record; without one the name line stays empty.
    const auto& usePoint = response().charaCardUsePointUpData;
    const std::string nameId = usePoint ? usePoint->charaCardNameMsgId : std::string();
    co_await ResultShared::WaitResultPopup(
        "chara card high score", [&](std::function<void()> closed) {
            UIHighScoreUpdatePopup::OpenFuboHighScoreView(mainCharaCardId(), totalScore(), nameId,
                                                          std::move(closed), voice);
        });
}

engine::Task PuzzleResultController::openRankingScoreReward() {
    co_await ResultShared::WaitResultPopup(
        "ranking score reward", [&](std::function<void()> closed) {
            HighScoreRewardPopup::UIHighScoreRewardPopup::Open(
                *response().rankingScoreRewardDataList, std::move(closed));
        });
}

// Needs friendData to be set; the sequence asks isSendFriendRequest first. Both callbacks lead to
// closeCallback, so a wait on it ends whichever of the two the dialog calls.
void PuzzleResultController::OpenApplyFriendDialog(std::function<void()> closeCallback) {
    Friend::FriendDialog::CreateApplyFriendDialog(
        *response().friendData,
        [closeCallback](const Friend::FriendDialog::FriendData&) { closeCallback(); },
        closeCallback, nullptr);
}

// Reads puzzleResult once, at the start, so it must not be started before the template load has
// finished.
engine::Task PuzzleResultController::PlayResultAnimation() {
    engine::Ref<UIComponents::UIPuzzleResult> view = puzzleResult;
    if (!view) {
        // Without its view the scene has no buttons: the player is told and sent back.
        report("リザルト画面のテンプレートを読み込めません");
        engine::Ref<PuzzleResultController> self = this;
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_puzzleResult_loadError", [self] {
                if (self) {
                    self->transitionToStageMapScene(NextSceneTransitionType::SelectStage);
                }
            });
        co_return;
    }
    // The tap callback below is set once and serves the whole sequence; this flag decides whether
    // a tap counts at the moment.
    isPossibleSkipAnimation = true;
    view->SetIsSkipAnimation(false);
    if (animationBlocker) {
        engine::Ref<PuzzleResultController> self = this;
        animationBlocker->SetClickCallback([self] {
            // One tap stays in force: the view's skip flag is not cleared between the steps of the
            // outcome, so a tap during the score count also holds for the missions, challenges and
            // rewards after it.
            if (self && self->isPossibleSkipAnimation && self->puzzleResult) {
                self->puzzleResult->SetIsSkipAnimation(true);
            }
        });
    }
    // The animated outcome.
    co_await playAnimationWithAnimationBlocker(view->PlayPanelAnimation(isBossStage));
    co_await playAnimationWithAnimationBlocker(view->PlayScoreCountUpAnimation());
    co_await playAnimationWithAnimationBlocker(view->PlayMissionAnimation());
    co_await playAnimationWithAnimationBlocker(view->PlayChallengeAnimation());
    if (isClearBossStage()) {
        co_await playAnimationWithAnimationBlocker(view->PlayClearBossAnimation());
    }
    co_await playAnimationWithAnimationBlocker(view->PlayRewardAnimation());
    co_await playAnimationWithAnimationBlocker(view->PlayOpenTreasureBoxAnimation());
    view->ActivePlayResultButton();
    view->TryActiveTotalChallengeBoostButton();
    co_await playAnimationWithAnimationBlocker(view->PlayFadeFooterAnimation());

    // Popups, which a tap does not skip.
    isPossibleSkipAnimation = false;
    // The test has to come before the popup, which dereferences the level-up data.
    if (ResultShared::IsGetPlayerLvUpReward(response().playerLevelupRewardData)) {
        co_await playAnimationWithAnimationBlocker(openPlayerLvUpPopup());
    }
    // Only the first high-score popup of the play speaks.
    bool isPlayVoice = true;
    if (response().isNewPlayerHighScore) {
        co_await playAnimationWithAnimationBlocker(openPlayerHighScoreUpdate(isPlayVoice));
        isPlayVoice = false;
    }
    if (response().rankingRankUpdateDataList) {
        // The popups come one after another in list order. Without a player high score and with
        // two entries, the first speaks, and the second and a chara card popup after it are
        // silent.
        for (const RankingData& entry : *response().rankingRankUpdateDataList) {
            co_await playAnimationWithAnimationBlocker(
                openRankingHighScoreUpdate(entry, isPlayVoice));
            isPlayVoice = false;
        }
    }
    if (response().isNewCharaCardHighScore) {
        co_await playAnimationWithAnimationBlocker(openFuboHighScoreUpdate(isPlayVoice));
        isPlayVoice = false;
    }
    if (isGetRankingScoreReward()) {
        co_await playAnimationWithAnimationBlocker(openRankingScoreReward());
    }

    // The boost dialog is not wrapped: the list blocks the taps itself while a boost runs.
    if (isAutoOpenTotalChallengeBoostDialog()) {
        // Raised before the dialog is opened. Were it raised afterwards, a callback that runs at
        // once would be overwritten and the loop below would never end. The Next and friend waits
        // keep the same order.
        waitChallengeBoost = true;
        engine::Ref<PuzzleResultController> self = this;
        view->OpenTotalChallengeBoostDialog([self] {
            if (self) {
                self->waitChallengeBoost = false;
            }
        });
        while (waitChallengeBoost) {
            co_await engine::NextFrame{};
        }
    }

    // The result can be studied until Next; a skip of the outcome does not reach the growth.
    view->SetIsSkipAnimation(false);
    waitClickNextButton = true;
    {
        engine::Ref<PuzzleResultController> self = this;
        view->ShowNextAnimationButtonInFooter([self] {
            if (self) {
                self->waitClickNextButton = false;
                // Turns the button off with the first click, so that it is not offered again while
                // the growth plays.
                if (self->puzzleResult) {
                    self->puzzleResult->SetActiveNextButton(false);
                }
            }
        });
    }
    while (waitClickNextButton) {
        co_await engine::NextFrame{};
    }

    // The party's growth.
    isPossibleSkipAnimation = true;
    // Taps skip again from here, but the view's skip flag was lowered before the wait for Next, so
    // the growth plays in full unless the player taps anew.
    co_await playAnimationWithAnimationBlocker(view->PlayPuzzleMemberListAnimation());
    co_await playAnimationWithAnimationBlocker(view->PlayPuzzleMemberGrowthAnimation());

    isPossibleSkipAnimation = false;
    // Both use-point tests guard the dereference of their optional data, and the popups run with
    // skipping off again.
    if (ResultShared::IsGetCharaCardUsePointLvUpReward(response().charaCardUsePointUpData)) {
        co_await playAnimationWithAnimationBlocker(
            ResultShared::OpenCharaCardUsePointRewardPopups(*response().charaCardUsePointUpData));
    }
    if (ResultShared::IsGetSceneCardUsePointLvUpReward(response().sceneCardUsePointUpDataList)) {
        co_await playAnimationWithAnimationBlocker(ResultShared::OpenSceneCardUsePointRewardPopups(
            *response().sceneCardUsePointUpDataList));
    }
    if (isSendFriendRequest()) {
        waitCloseApplyFriendDialog = true;
        engine::Ref<PuzzleResultController> self = this;
        OpenApplyFriendDialog([self] {
            if (self) {
                self->waitCloseApplyFriendDialog = false;
            }
        });
        while (waitCloseApplyFriendDialog) {
            co_await engine::NextFrame{};
        }
    }

    engine::Ref<PuzzleResultController> self = this;
    // After a cleared play an empty function goes in the Retry place. It is written out as
    // std::function so that both sides of the conditional have one type, to which the lambda
    // converts.
    view->ShowSceneTransitionButtonInFooter(
        [self] {
            if (self) {
                self->transitionToStageMapScene(NextSceneTransitionType::SelectStage);
            }
        },
        response().isClear ? std::function<void()>() : [self] {
            if (self) {
                self->transitionToStageMapScene(NextSceneTransitionType::RetryStage);
            }
        });
    if (auto* notices = Zavel::Scenes::Common::Notice::NoticeManager::Instance()) {
        notices->SetState(Zavel::Scenes::Common::Notice::NoticeManager::State::Play);
    }
}

// The stage id is sent just for a retry whose stage master is known. SelectStage, or a retry
// without that master, sends an empty id along with the stage map's id.
void PuzzleResultController::transitionToStageMapScene(NextSceneTransitionType type) {
    const auto& stageData = response().stageData;
    const std::string stageId =
        type == NextSceneTransitionType::RetryStage && stageData && stageData->stageMaster
            ? stageData->stageMaster->stageId
            : std::string();
    // The answer callback captures nothing, so it does not depend on this controller still being
    // there when the answer arrives. The scene change starts in it, not at the click.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::StageMapInfoRequest,
                                                           Protocol::StageMapInfoResponse>(
        Protocol::StageMapInfoRequest(response().stagemapId, stageId),
        [](const Protocol::StageMapInfoResponse& answer) {
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::StageMap,
                std::make_shared<StageMap::StageMapDataPack>(answer, std::nullopt),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::PuzzleResult
