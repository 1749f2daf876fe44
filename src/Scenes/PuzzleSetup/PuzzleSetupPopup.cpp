/*
 * Drives the setup popup of a stage-map stage from opening to leaving. Open creates it and starts
 * init, which fills the parts, waits for their loads, plays the opening animation and runs the
 * advices before touches are let in. A tap on start goes through checkGameStart, which may wait on
 * a dialog; then transitionToGameScene sends the request and onStartAnswer loads the game. The
 * ways to the game, deck edit and gacha, like closePopup, pass through transitionCommonProcess,
 * which stores the item choice. Callbacks test a Ref to the popup, because answers can arrive
 * after it is gone.
 */
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StageInfoRequest.h"
#include "Common/Network/Http/Protocol/StageInfoResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardListPopup.h"
#include "Scenes/Common/PuzzleSetup/TakeOverChecker.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/PuzzleSetup/UpperLimitWarningDialog.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/PuzzleSetup/PuzzleSetupGameScene.h"
#include "Scenes/PuzzleSetup/PuzzleStartCheck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/PuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleSetup {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Network::Http::Protocol::DeckEditSceneLoadRequestData;
using Zavel::Common::Network::Http::Protocol::DeckEditSceneLoadResponseData;
using Zavel::Common::Network::Http::Protocol::GachaListRequest;
using Zavel::Common::Network::Http::Protocol::GachaListResponse;
using Zavel::Common::Network::Http::Protocol::PuzzleStartGameRequest;
using Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone;
using Zavel::Common::Network::Http::Protocol::StageInfoRequest;
using Zavel::Common::Network::Http::Protocol::StageInfoResponse;
using Zavel::Common::Network::Http::Protocol::StageMapInfoRequest;
using Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleItemSelectStatusHolder;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using Zavel::Scenes::Common::PuzzleSetup::TakeOverChecker;
using Zavel::Scenes::Common::Tutorial::TutorialManager;
namespace Dialog = Zavel::Scenes::Common::Dialog;

namespace {

// The advices the popup offers on opening, one after the other.
constexpr std::array<TutorialAdviceId, 8> kTutorialAdviceIds{
    TutorialAdviceId::tutorial_010, TutorialAdviceId::tutorial_013, TutorialAdviceId::tutorial_015,
    TutorialAdviceId::tutorial_016, TutorialAdviceId::tutorial_017, TutorialAdviceId::tutorial_018,
    TutorialAdviceId::tutorial_020, TutorialAdviceId::tutorial_022};

// Without a sound manager the cue is dropped silently.
void PlaySe(InBuildSoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

}  // namespace

PuzzleSetupPopup* PuzzleSetupPopup::instantiate(LoadChecker* openEffectFinishChecker) {
    // This load is ended by init, either on its early exit or after the advices, so the opener's
    // checker stays busy until the popup is ready.
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadStart();
    }
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__PuzzleSetup__UITemplates__PuzzleSetup);
    auto* popup = instance->GetComponent<PuzzleSetupPopup>();
    if (!popup) {
        // The instance is already in existence here, so it is destroyed before the throw instead
        // of being left behind without a popup.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the puzzle setup template holds no popup");
    }
    return popup;
}

PuzzleSetupPopup* PuzzleSetupPopup::Open(StageMapPuzzleSetupData responseData,
                                         std::optional<std::int32_t> lastDisplayDeckNo,
                                         LoadChecker* openEffectFinishChecker,
                                         std::function<void()> onClose) {
    PuzzleSetupPopup* popup = instantiate(openEffectFinishChecker);
    // The members are set before the task starts because init reads setupData, lastDisplayDeckNo
    // and, on its early exit, onClose.
    popup->setupData = std::move(responseData);
    popup->lastDisplayDeckNo = lastDisplayDeckNo;
    popup->onClose = std::move(onClose);
    popup->StartTask(popup->init(openEffectFinishChecker));
    return popup;
}

// The key the item choice and the take-over are kept under.
const std::string& PuzzleSetupPopup::stageMasterStagemapId() const {
    // Follows both links unchecked, as stageId does. That holds because init ends the popup when
    // either is missing, before it wires a button. This id serves the item choice, the take-over
    // and the game start, while the reload and the way back from deck edit use
    // setupData.stagemapId; keep the two apart.
    return setupData.stageData->stageMaster->stagemapId;
}

const std::string& PuzzleSetupPopup::stageId() const {
    return setupData.stageData->stageMaster->stageId;
}

engine::Task PuzzleSetupPopup::init(LoadChecker* openEffectFinishChecker) {
    // Without a stage or a deck there is nothing to choose or start: the screen below stays.
    const bool hasStage = setupData.stageData && setupData.stageData->stageMaster;
    if (!hasStage || !setupData.deckList || setupData.deckList->empty()) {
        Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault(
            "the puzzle setup data holds no stage or no deck");
        // The early exit has to settle what the opener waits for: the load is finished and onClose
        // runs, both before the object is destroyed. Nothing of the popup may be touched after
        // that, hence the return.
        if (openEffectFinishChecker) {
            openEffectFinishChecker->LoadFinish();
        }
        if (onClose) {
            onClose();
        }
        engine::SceneObject::Destroy(&Owner());
        co_return;
    }
    // The deck shown last wins over the current one: with lastDisplayDeckNo 3 and currentDeckNo 1
    // the page of deck 3 is asked for, and with no last deck that of deck 1.
    const int startIndex = UIComponents::UIPuzzleSetupDeckList::StartPageOf(
        *setupData.deckList, lastDisplayDeckNo.value_or(setupData.currentDeckNo));
    // A reference into setupData that is still used after the wait for the sounds, so setupData
    // must not be replaced while init runs.
    const auto& topDeck = (*setupData.deckList)[static_cast<std::size_t>(startIndex)];
    // Invisible and untouchable while the parts load. The alpha comes back before the opening
    // animation, the touches not until the advices are done.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    co_await chrome.LoadSounds();

    checker = std::make_unique<LoadChecker>();
    // value_or returns a copy, and binding it to this reference keeps the copy alive to the end of
    // init. A missing list becomes an empty one.
    const auto& items = setupData.puzzleItemList.value_or(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem>{});
    TakeOverChecker takeOver;
    // The deck shown first takes part in the check by its character card; a deck without a
    // character passes an empty id.
    const bool isTakeOver =
        takeOver.Check(PuzzleType::stagemap, stageMasterStagemapId(), items,
                       topDeck.characterData ? topDeck.characterData->charaCardId : std::string(),
                       setupData.freeSupport);
    // Costs start from nothing, and a take-over adds what its restored choice needs. If that is
    // 500 coins, the total starts at 500 instead of 0. This comes before the lists and the header
    // receive the checker, so that they start from the same total.
    puzzleCostMoneyChecker = {};
    if (isTakeOver) {
        puzzleCostMoneyChecker.AddBuyItem(ItemType::coin, takeOver.TotalNeedCoin, nullptr);
        puzzleCostMoneyChecker.AddBuyItem(ItemType::gem, takeOver.TotalNeedGem, nullptr);
    }
    engine::Ref<PuzzleSetupPopup> self = this;
    const auto updateHeader = [self](bool isAnimation) {
        if (self) {
            self->chrome.UpdateHeaderDrawMoney(isAnimation);
        }
    };
    // The stage info, the item list, the deck list and the header are all given the same load
    // checker. The wait on it has to follow the last of them, or the popup could appear with a
    // part still loading.
    setupStageInfo->Init(setupData, checker.get());
    setupItemList->Init(items, takeOver.SelectPuzzleItemList, puzzleCostMoneyChecker, updateHeader,
                        checker.get());
    setupDeckList->Init(
        PuzzleType::stagemap, stageMasterStagemapId(), *setupData.deckList, startIndex,
        setupData.isUnlockedSceneCard1, setupData.isUnlockedSceneCard2, setupData.isUnlockedProp1,
        setupData.freeSupport, setupData.isUnlockedSupport, takeOver.SupportSettingsData,
        puzzleCostMoneyChecker, updateHeader,
        [self](Zavel::Scenes::DeckEdit::SettingViewType viewType, int slotNo) {
            if (self) {
                self->transitionToDeckScene(viewType, slotNo);
            }
        },
        checker.get());

    gameStartButton->SetOnClickAction([self] {
        if (self) {
            self->onClickGameStart();
        }
    });
    stageRewardButton->SetOnClickAction([self] {
        if (self) {
            self->onClickStageReward();
        }
    });
    backButton->SetOnClickAction([self] {
        if (self) {
            self->onClickBack();
        }
    });
    chrome.ViewHeader(*this, *checker, puzzleCostMoneyChecker);
    co_await checker->AllLoadWait();

    canvasGroup->SetAlpha(1);
    animationPlayer->Play("Default");
    // Polled once a frame; the advices start after the opening animation has ended, so they don't
    // come up over a moving popup.
    while (animationPlayer->IsPlay()) {
        co_await engine::NextFrame{};
    }
    isFinishOpenPopupAnimation = true;
    co_await openTutorialPopup();
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadFinish();
    }
    // Started as a task of its own and not awaited, so its 0.3 second delay doesn't hold back the
    // touches.
    StartTask(initActiveFuboAnimation());
    // The flag can be set by an advice callback during openTutorialPopup, so it is read after that
    // step. On a reload the touches stay off, since this popup is about to be replaced.
    if (isReloadPopup) {
        reloadPopup();
    } else {
        becomeInteractable();
    }
}

// Works through the advices strictly in turn: the loop moves on when either callback of the
// current one has set isDone. A reward just raises the reload flag, so the remaining advices still
// run and several rewards lead to a single reload.
engine::Task PuzzleSetupPopup::openTutorialPopup() {
    for (const TutorialAdviceId adviceId : kTutorialAdviceIds) {
        // Shared with the callbacks, which may outlive this step if the popup goes first.
        auto isDone = std::make_shared<bool>(false);
        engine::Ref<PuzzleSetupPopup> self = this;
        // The first callback sets isDone before it looks at the popup or the answer, so a null
        // answer still ends the wait. Rewards without a puzzle item, such as coins alone, cause no
        // reload.
        TutorialManager::TryCreateTutorialAdvicePopup(
            adviceId,
            [self, isDone](const TutorialManager::Response* answer) {
                *isDone = true;
                if (!self || !answer) {
                    return;
                }
                // A puzzle item given by the advice changes the item list: the popup reloads.
                if (std::any_of(answer->rewards.begin(), answer->rewards.end(),
                                [](const auto& reward) {
                                    return reward.itemType == ItemType::puzzle_item;
                                })) {
                    self->isReloadPopup = true;
                }
            },
            [isDone] { *isDone = true; });
        while (!*isDone) {
            co_await engine::NextFrame{};
        }
    }
}

// The popup stays untouchable and is replaced by one built from a fresh setup record.
void PuzzleSetupPopup::reloadPopup() {
    engine::Ref<PuzzleSetupPopup> self = this;
    Zavel::Common::Network::Http::RequestOption option;
    // A failed reload keeps this popup, touchable again, so that the player is not stuck.
    option.ErrorCallback = [self] {
        if (self) {
            self->becomeInteractable();
        }
    };
    HttpManager::SendRequest<StageInfoRequest, StageInfoResponse>(
        StageInfoRequest(setupData.stagemapId, stageId()),
        [self](const StageInfoResponse& answer) {
            if (!self) {
                return;
            }
            if (!answer.puzzleSetupData) {
                engine::Log::Error("stage/info answered no setup: the popup stays as it is");
                self->becomeInteractable();
                return;
            }
            // Copied before closePopup gives this popup up. closePopup also stores the item choice
            // and runs onClose, so the new popup is opened without an onClose, and without a load
            // checker because init has already finished the opener's load.
            const std::optional<std::int32_t> deckNo = self->lastDisplayDeckNo;
            self->closePopup();
            Open(*answer.puzzleSetupData, deckNo, nullptr, nullptr);
        },
        std::move(option));
}

void PuzzleSetupPopup::becomeInteractable() {
    canvasGroup->SetInteractable(true);
    isOpen = true;
}

engine::Task PuzzleSetupPopup::initActiveFuboAnimation() {
    co_await engine::WaitSeconds{0.3f};
    setupDeckList->InitActiveFuboAnimation();
}

void PuzzleSetupPopup::onClickGameStart() {
    // Set when the request is sent, not when the button is tapped. Taps made while a warning
    // dialog is open therefore still pass and begin a new check.
    if (isStartRequested) {
        return;
    }
    // Only the newest check may start: a stale one still waiting on its dialog is cancelled.
    StartTask(
        checkGameStart(Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn::Begin(startCheck)));
}

// Turns the choice of ChoosePuzzleStartCheck into a dialog or a direct start. The warnings mark
// the check as waiting, and the loop at the end holds this task until the check is answered or
// cancelled.
engine::Task PuzzleSetupPopup::checkGameStart(
    std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> check) {
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    const PuzzleStartCheck choice = ChoosePuzzleStartCheck(
        user.Stamina(), user.GetTotalFuboCoin(), puzzleCostMoneyChecker.TotalNeedCoin(),
        user.MaxFuboCoin(), setupData.isPropFull);
    const auto yes = check->YesAction();
    const auto no = check->NoAction();
    engine::Ref<PuzzleSetupPopup> self = this;
    switch (choice) {
        // Ends the check instead of waiting: opening the shop doesn't lead on to a start, so the
        // player has to tap start again. The callback captures nothing and doesn't depend on the
        // popup.
        case PuzzleStartCheck::AskHeartShop:
            PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
            SystemDialog::CreateYesNoDialogFromMessageMasterId(
                "G_puzzleSetup_check_004",
                [] {
                    Zavel::Scenes::Common::Header::HeaderShops::Current()
                        .OpenHeartTradeShopDialog();
                },
                nullptr);
            co_return;
        case PuzzleStartCheck::WarnBothLimits:
            // Wait comes before the dialog opens, so that an answer can't be given before the
            // check is waiting for it.
            check->Wait();
            PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
            SystemDialog::CreateYesNoDialogFromMessageMasterId("G_puzzleSetup_check_001", yes, no);
            break;
        case PuzzleStartCheck::WarnCoinLimit:
            check->Wait();
            Zavel::Scenes::Common::PuzzleSetup::OpenUpperLimitWarningDialogWithCenterButton(
                "G_puzzleSetup_check_002", yes, no,
                Dialog::AssetPath(
                    Dialog::AssetBundleItem::
                        Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnGacha01),
                [self] {
                    // The centre button leaves for the gacha and answers neither yes nor no. If
                    // that request fails, the popup is still there, and another tap on start
                    // begins a newer check.
                    if (self) {
                        self->transitionToGachaScene();
                    }
                });
            break;
        case PuzzleStartCheck::WarnPropLimit:
            check->Wait();
            Zavel::Scenes::Common::PuzzleSetup::OpenUpperLimitWarningDialogWithCenterButton(
                "G_puzzleSetup_check_003", yes, no,
                Dialog::AssetPath(
                    Dialog::AssetBundleItem::
                        Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnDeck01),
                [self] {
                    if (self) {
                        // Opens deck edit on the prop view at slot 1, since a full prop box is
                        // what was warned about.
                        self->transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType::Prop,
                                                    1);
                    }
                });
            break;
        // No dialog, so no Wait; the flow goes straight to the test below.
        case PuzzleStartCheck::Start:
            break;
    }
    while (check->IsWaiting()) {
        co_await engine::NextFrame{};
    }
    // Compared with the member startCheck, which holds the newest check. A yes alone is not enough
    // if a later tap has replaced this one.
    if (check->Proceeds(startCheck)) {
        transitionToGameScene();
    }
}

void PuzzleSetupPopup::transitionToGameScene() {
    const auto& deck = setupDeckList->SelectDeckData();
    const auto& support = setupDeckList->SelectedSupportData();
    // Raised before sending, so that a second tap can't send a second start while the first is
    // under way. The error callback lowers it again; a successful answer leaves it up because the
    // popup is on its way out.
    isStartRequested = true;
    engine::Ref<PuzzleSetupPopup> self = this;
    Zavel::Common::Network::Http::RequestOption option;
    // A start that failed may be tried again from the same popup.
    option.ErrorCallback = [self] {
        if (self) {
            self->isStartRequested = false;
        }
    };
    HttpManager::SendRequest<PuzzleStartGameRequest, PuzzleStartGameRespone>(
        PuzzleStartGameRequest(stageMasterStagemapId(), stageId(), deck.deckNo,
                               setupItemList->GetUsePuzzleItemIdListToString(),
                               support ? support->userNo : 0),
        [self](const PuzzleStartGameRespone& answer) {
            if (self) {
                self->onStartAnswer(answer);
            }
        },
        std::move(option));
}

// The steps shared by a successful start, done before the scene changes. Consumed items first
// clear the pending cost, so the header is redrawn without it and without animation.
void PuzzleSetupPopup::beforeGameScene(bool isConsumeItem) {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
    if (isConsumeItem) {
        puzzleCostMoneyChecker.Reset();
        chrome.UpdateHeaderDrawMoney(false);
    }
    transitionCommonProcess();
    const auto deck = setupDeckList->SelectDeckData();
    // A deck without a character leaves the saved card id as it was.
    if (deck.characterData) {
        Zavel::Common::SavePrefs::SavePrefs::Set(
            Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId,
            deck.characterData->charaCardId);
    }
    PuzzleSupportSettingsHolder::Reset();
    // Touches stay blocked while the header plays its stamina animation; loadGame in onStartAnswer
    // lifts the block.
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    if (stopper) {
        stopper->TouchStop();
    }
}

void PuzzleSetupPopup::onStartAnswer(const PuzzleStartGameRespone& answer) {
    beforeGameScene(answer.isConsumeItem);
    const auto deck = setupDeckList->SelectDeckData();
    engine::Ref<PuzzleSetupPopup> self = this;
    // Holds its own copies of the answer and the deck, because the header may call it after this
    // method has returned.
    auto loadGame = [self, answer, deck] {
        // Lifted before the popup is tested: if the popup has gone in the meantime, no game is
        // loaded, but the screen must not stay blocked.
        if (auto* stopper = Zavel::Common::Touch::TouchStopper::Instance()) {
            stopper->TouchStopCancel();
        }
        if (!self) {
            return;
        }
        // A deck without a character hands on three empty props.
        const auto& card = deck.characterData;
        LoadStageMapGameScene(self->setupData.stageData, self->setupData.stagemapName,
                              card ? card->prop1 : std::nullopt, card ? card->prop2 : std::nullopt,
                              card ? card->prop3 : std::nullopt, answer);
    };
    // The header calls loadGame in connection with its animation. Without a header there is
    // nothing to play, and the game loads at once.
    if (auto* header = chrome.GetHeader()) {
        header->PlayStaminaAnimation(std::move(loadGame));
    } else {
        loadGame();
    }
}

// Deck edit opens on the deck shown, at the tapped slot; its way back reopens the stage map
// with this setup, handing on what deck edit finished with.
void PuzzleSetupPopup::transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType,
                                             int slotNo) {
    engine::Ref<PuzzleSetupPopup> self = this;
    HttpManager::SendRequest<DeckEditSceneLoadRequestData, DeckEditSceneLoadResponseData>(
        {}, [self, viewType, slotNo](const DeckEditSceneLoadResponseData& answer) {
            if (!self) {
                return;
            }
            // Runs once the answer is there, so a failed request leaves the popup with its sounds
            // and the stored choice unchanged.
            self->transitionCommonProcess();
            using Zavel::Scenes::DeckEdit::DeckEditDisplayOption;
            DeckEditDisplayOption option =
                DeckEditDisplayOption::CreateForFromStagemap(self->setupData.stagemapId);
            option.DefaultView = viewType;
            option.SelectedSlotNo = slotNo;
            option.DisplayDeckNo = self->setupDeckList->SelectDeckData().deckNo;
            // Copied out as strings because the way back runs when this scene, and the popup with
            // it, has been left. The finish callback must not capture self or read setupData.
            const std::string stagemapId = self->setupData.stagemapId;
            const std::string stageId = self->stageId();
            auto pack = std::make_shared<Zavel::Scenes::DeckEdit::DeckEditSceneDataPack>(
                std::make_shared<DeckEditSceneLoadResponseData>(answer),
                [stagemapId, stageId](const Zavel::Scenes::DeckEdit::DeckEditFinishData& finish) {
                    HttpManager::SendRequest<StageMapInfoRequest, StageMapInfoResponse>(
                        StageMapInfoRequest(stagemapId, stageId),
                        [finish](const StageMapInfoResponse& response) {
                            // The finish data travels through the second request by value and goes
                            // into the stage map's pack together with the fresh response.
                            SceneManager::Instance()->LoadScene(
                                SceneBuildIndex::StageMap,
                                std::make_shared<StageMap::StageMapDataPack>(response, finish),
                                Zavel::Common::Transition::Pattern::Fade);
                        });
                },
                option);
            SceneManager::Instance()->LoadScene(SceneBuildIndex::DeckEdit, std::move(pack),
                                                Zavel::Common::Transition::Pattern::Fade);
        });
}

void PuzzleSetupPopup::transitionToGachaScene() {
    engine::Ref<PuzzleSetupPopup> self = this;
    HttpManager::SendRequest<GachaListRequest, GachaListResponse>(
        {}, [self](const GachaListResponse& response) {
            if (!self) {
                return;
            }
            self->transitionCommonProcess();
            // The gacha's back button returns to the screen the setup was opened on.
            const SceneBuildIndex from = SceneManager::Instance()->ActiveScene();
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Gacha,
                std::make_shared<Gacha::GachaSceneDataPack>(
                    response, [from] { SceneManager::Instance()->LoadScene(from); }));
        });
}

void PuzzleSetupPopup::onClickStageReward() {
    Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup::UIStageRewardListPopup::Open(
        PuzzleType::stagemap, setupData);
}

void PuzzleSetupPopup::onClickBack() {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_back);
    closePopup();
}

// Shared by the back button and the reload. The item choice has to be stored first, as it is read
// from the item list, and onClose runs before the object is destroyed because it is a member of
// this popup.
void PuzzleSetupPopup::closePopup() {
    transitionCommonProcess();
    if (onClose) {
        onClose();
    }
    engine::SceneObject::Destroy(&Owner());
}

// Has to run on leaving while the item list still exists. The early exit of init bypasses it: at
// that point no sounds are loaded, the item list is not set up, and the stage that supplies the
// key may be missing.
void PuzzleSetupPopup::transitionCommonProcess() {
    PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(
        PuzzleType::stagemap, stageMasterStagemapId(), setupItemList->GetUsePuzzleItemIdList());
    chrome.ReleaseSounds();
}

void PuzzleSetupPopup::OnCloned(const engine::CloneMap& map) {
    // The base remaps its own references first. A reference newly added to the template needs a
    // line here as well, or the clone keeps the one it was copied with.
    PopupBase::OnCloned(map);
    setupStageInfo = map.Remap(setupStageInfo);
    setupItemList = map.Remap(setupItemList);
    setupDeckList = map.Remap(setupDeckList);
    gameStartButton = map.Remap(gameStartButton);
    stageRewardButton = map.Remap(stageRewardButton);
    backButton = map.Remap(backButton);
    animationPlayer = map.Remap(animationPlayer);
    canvasGroup = map.Remap(canvasGroup);
}

}  // namespace Zavel::Scenes::PuzzleSetup
