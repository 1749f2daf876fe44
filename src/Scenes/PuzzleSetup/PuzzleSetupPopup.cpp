#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StageInfoRequest.h"
#include "Common/Network/Http/Protocol/StageInfoResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoRequest.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardListPopup.h"
#include "Scenes/Common/PuzzleSetup/TakeOverChecker.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/PuzzleSetup/PuzzleSetupGameScene.h"
#include "Scenes/PuzzleSetup/PuzzleStartCheck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/PuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StagecharaStage/StagecharaStageReturn.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleSetup {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Network::Http::Protocol::DeckEditSceneLoadRequestData;
using Zavel::Common::Network::Http::Protocol::DeckEditSceneLoadResponseData;
using Zavel::Common::Network::Http::Protocol::GachaListRequest;
using Zavel::Common::Network::Http::Protocol::GachaListResponse;
using Zavel::Common::Network::Http::Protocol::PuzzleStartGameRequest;
using Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone;
using Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRequest;
using Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone;
using Zavel::Common::Network::Http::Protocol::StagecharaStageInfoRequest;
using Zavel::Common::Network::Http::Protocol::StagecharaStageInfoResponse;
using Zavel::Common::Network::Http::Protocol::StageInfoRequest;
using Zavel::Common::Network::Http::Protocol::StageInfoResponse;
using Zavel::Common::Network::Http::Protocol::StageMapInfoRequest;
using Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleItemSelectStatusHolder;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault;
using Zavel::Scenes::Common::PuzzleSetup::TakeOverChecker;
using Zavel::Scenes::Common::Tutorial::TutorialManager;
namespace Dialog = Zavel::Scenes::Common::Dialog;

namespace {

// The item switches' sounds, held while the popup is open.
constexpr std::array<SoundCueName, 2> kSoundCueNames{SoundCueName::zvl_se_menu_scene_set,
                                                     SoundCueName::zvl_se_menu_scene_release};

// The advices the popup offers on opening, one after the other.
constexpr std::array<TutorialAdviceId, 8> kTutorialAdviceIds{
    TutorialAdviceId::tutorial_010, TutorialAdviceId::tutorial_013, TutorialAdviceId::tutorial_015,
    TutorialAdviceId::tutorial_016, TutorialAdviceId::tutorial_017, TutorialAdviceId::tutorial_018,
    TutorialAdviceId::tutorial_020, TutorialAdviceId::tutorial_022};

void PlaySe(InBuildSoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

// The deck shown first: exactly one deck of the list should carry the number. Otherwise the
// first deck carrying it, or the first deck, is shown.
int TopDeckIndex(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck>& decks,
    std::int32_t deckNo) {
    int found = -1;
    int count = 0;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        if (decks[i].deckNo == deckNo) {
            found = found < 0 ? static_cast<int>(i) : found;
            ++count;
        }
    }
    if (count != 1) {
        ReportSetupDataFault("currentDeckNo:" + std::to_string(deckNo) +
                             "のデッキが複数検出または1つも見つかりません");
    }
    return found < 0 ? 0 : found;
}

std::string MessageText(const std::string& id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

}  // namespace

PuzzleSetupPopup* PuzzleSetupPopup::instantiate(LoadChecker* openEffectFinishChecker) {
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadStart();
    }
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__PuzzleSetup__UITemplates__PuzzleSetup);
    auto* popup = instance->GetComponent<PuzzleSetupPopup>();
    if (!popup) {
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
    popup->setupData = std::move(responseData);
    popup->lastDisplayDeckNo = lastDisplayDeckNo;
    popup->onClose = std::move(onClose);
    popup->StartTask(popup->init(openEffectFinishChecker));
    return popup;
}

PuzzleSetupPopup* PuzzleSetupPopup::OpenStagechara(const StagecharaStageInfoResponse& answer,
                                                   LoadChecker* openEffectFinishChecker,
                                                   std::function<void()> onClose) {
    StageMapPuzzleSetupData setup;
    setup.deckList = answer.deckList;
    setup.puzzleItemList = answer.puzzleItemList;
    setup.currentDeckNo = answer.currentDeckNo;
    setup.isUnlockedSceneCard1 = answer.isUnlockedSceneCard1;
    setup.isUnlockedSceneCard2 = answer.isUnlockedSceneCard2;
    setup.isUnlockedProp1 = answer.isUnlockedProp1;
    setup.highScore = answer.highScore;
    setup.freeSupport = answer.freeSupport;
    // A character stage always offers the support, and its start warns only of the coin cap.
    setup.isUnlockedSupport = true;
    PuzzleSetupPopup* popup = instantiate(openEffectFinishChecker);
    popup->setupData = std::move(setup);
    popup->stagecharaId = answer.charaId;
    popup->stagecharaCardId = answer.charaCardId;
    popup->onClose = std::move(onClose);
    popup->StartTask(popup->init(openEffectFinishChecker));
    return popup;
}

PuzzleType PuzzleSetupPopup::PlayType() const {
    return isStagechara() ? PuzzleType::stagechara : PuzzleType::stagemap;
}

// The key the item choice and the take-over are kept under: the map, or the card.
const std::string& PuzzleSetupPopup::stageMasterStagemapId() const {
    return isStagechara() ? stagecharaCardId : setupData.stageData->stageMaster->stagemapId;
}

const std::string& PuzzleSetupPopup::stageId() const {
    return setupData.stageData->stageMaster->stageId;
}

engine::Task PuzzleSetupPopup::init(LoadChecker* openEffectFinishChecker) {
    // Without a stage or a deck there is nothing to choose or start: the screen below stays.
    const bool hasStage =
        isStagechara() || (setupData.stageData && setupData.stageData->stageMaster);
    if (!hasStage || !setupData.deckList || setupData.deckList->empty()) {
        ReportSetupDataFault("the puzzle setup data holds no stage or no deck");
        if (openEffectFinishChecker) {
            openEffectFinishChecker->LoadFinish();
        }
        if (onClose) {
            onClose();
        }
        engine::SceneObject::Destroy(&Owner());
        co_return;
    }
    const int startIndex =
        TopDeckIndex(*setupData.deckList, lastDisplayDeckNo.value_or(setupData.currentDeckNo));
    const auto& topDeck = (*setupData.deckList)[static_cast<std::size_t>(startIndex)];
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    co_await loadSoundResources();

    checker = std::make_unique<LoadChecker>();
    const auto& items = setupData.puzzleItemList.value_or(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem>{});
    TakeOverChecker takeOver;
    const bool isTakeOver =
        takeOver.Check(PlayType(), stageMasterStagemapId(), items,
                       topDeck.characterData ? topDeck.characterData->charaCardId : std::string(),
                       setupData.freeSupport);
    puzzleCostMoneyChecker = {};
    if (isTakeOver) {
        puzzleCostMoneyChecker.AddBuyItem(ItemType::coin, takeOver.TotalNeedCoin, nullptr);
        puzzleCostMoneyChecker.AddBuyItem(ItemType::gem, takeOver.TotalNeedGem, nullptr);
    }
    engine::Ref<PuzzleSetupPopup> self = this;
    const auto updateHeader = [self](bool isAnimation) {
        if (self) {
            self->updateHeaderDrawMoney(isAnimation);
        }
    };
    // The character stage has no stage of the map to describe or to reward: its block shows
    // the stage's card.
    setupStageInfo->Owner().SetActive(!isStagechara());
    charaStageInfo->Owner().SetActive(isStagechara());
    if (isStagechara()) {
        stageRewardButton->Owner().SetActive(false);
        charaStageInfo->Init(stagecharaCardId, checker.get());
    } else {
        setupStageInfo->Init(setupData, checker.get());
    }
    setupItemList->Init(items, takeOver.SelectPuzzleItemList, puzzleCostMoneyChecker, updateHeader,
                        checker.get());
    if (isStagechara()) {
        setupDeckList->SetStageCharaCardRule(
            [cardId = stagecharaCardId](const std::string& charaCardId) {
                return charaCardId == cardId;
            },
            [self] {
                if (self) {
                    self->changeTopDeckCharaCardCallback();
                }
            });
    }
    setupDeckList->Init(
        PlayType(), stageMasterStagemapId(), *setupData.deckList, startIndex,
        setupData.isUnlockedSceneCard1, setupData.isUnlockedSceneCard2, setupData.isUnlockedProp1,
        setupData.freeSupport, setupData.isUnlockedSupport, takeOver.SupportSettingsData,
        puzzleCostMoneyChecker, updateHeader,
        [self](Zavel::Scenes::DeckEdit::SettingViewType viewType, int slotNo) {
            if (self) {
                self->transitionToDeckScene(viewType, slotNo);
            }
        },
        checker.get());
    // The first deck decides the button's look from the start: the carousel's first placement
    // reports no page change.
    if (isStagechara()) {
        setInteractableGameStartButton(setupDeckList->IsSelectDeckValid());
    }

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
    viewHeader();
    co_await checker->AllLoadWait();

    canvasGroup->SetAlpha(1);
    animationPlayer->Play("Default");
    while (animationPlayer->IsPlay()) {
        co_await engine::NextFrame{};
    }
    isFinishOpenPopupAnimation = true;
    co_await openTutorialPopup();
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadFinish();
    }
    StartTask(initActiveFuboAnimation());
    if (isReloadPopup) {
        reloadPopup();
    } else {
        becomeInteractable();
    }
}

engine::Task PuzzleSetupPopup::loadSoundResources() {
    auto sounds = std::make_shared<LoadChecker>();
    SoundManager::Instance()->LoadCueSheets({}, kSoundCueNames, sounds);
    isSoundLoaded = true;
    co_await sounds->AllLoadWait();
}

void PuzzleSetupPopup::unloadSoundResources() {
    // Each way out releases them; however many run, the sheets are released once.
    if (!isSoundLoaded) {
        return;
    }
    isSoundLoaded = false;
    SoundManager::Instance()->UnloadCueSheets({}, kSoundCueNames);
}

void PuzzleSetupPopup::viewHeader() {
    engine::Ref<PuzzleSetupPopup> self = this;
    Zavel::Scenes::Common::Header::Header::Create(
        checker.get(), Owner(), [self](Zavel::Scenes::Common::Header::Header& placed) {
            self->header = &placed;
            self->StartTask(self->initHeaderDrawMoney());
        });
}

// The header counts as a pending load until it has drawn the committed costs once.
engine::Task PuzzleSetupPopup::initHeaderDrawMoney() {
    LoadChecker* pending = checker.get();
    pending->LoadStart();
    updateHeaderDrawMoney(false);
    co_await engine::NextFrame{};
    pending->LoadFinish();
}

void PuzzleSetupPopup::updateHeaderDrawMoney(bool isAnimation) {
    if (!header) {
        return;
    }
    header->SetDiffFuboGemCount(-std::int64_t{puzzleCostMoneyChecker.TotalNeedGem()}, isAnimation);
    header->SetDiffFuboCoinCount(-std::int64_t{puzzleCostMoneyChecker.TotalNeedCoin()},
                                 isAnimation);
}

engine::Task PuzzleSetupPopup::openTutorialPopup() {
    for (const TutorialAdviceId adviceId : kTutorialAdviceIds) {
        // Shared with the callbacks, which may outlive this step if the popup goes first.
        auto isDone = std::make_shared<bool>(false);
        engine::Ref<PuzzleSetupPopup> self = this;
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
    if (isStagechara()) {
        HttpManager::SendRequest<StagecharaStageInfoRequest, StagecharaStageInfoResponse>(
            StagecharaStageInfoRequest(stagecharaId, stagecharaCardId),
            [self](const StagecharaStageInfoResponse& answer) {
                if (self) {
                    self->closePopup();
                    OpenStagechara(answer, nullptr, nullptr);
                }
            },
            std::move(option));
        return;
    }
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

// A character stage is played by its own card: a deck led by another card, or by none,
// cannot start it.
bool PuzzleSetupPopup::canStartSelectedDeck() const {
    return !isStagechara() || setupDeckList->IsSelectDeckValid();
}

void PuzzleSetupPopup::setInteractableGameStartButton(bool isValid) {
    if (engine::Image* image = gameStartButton->GetImage()) {
        image->SetSprite(isValid ? enableGameStartButtonSprite : disableGameStartButtonSprite);
    }
    gameStartButton->SetInteractable(isValid);
}

// Each page change: the button follows the deck shown and, once the popup is open, the notice
// comes in for a deck that cannot play, and goes for one that can again.
void PuzzleSetupPopup::changeTopDeckCharaCardCallback() {
    const bool isValid = setupDeckList->IsSelectDeckValid();
    const bool wasInteractable = gameStartButton->Interactable();
    setInteractableGameStartButton(isValid);
    if (!isFinishOpenPopupAnimation) {
        return;
    }
    if (!isValid) {
        animationPlayer->Play(NotiesInClip);
    } else if (!wasInteractable) {
        animationPlayer->Play(NotiesOutClip);
    }
}

void PuzzleSetupPopup::onClickGameStart() {
    if (isStartRequested || !canStartSelectedDeck()) {
        return;
    }
    // Only the newest check may start: a stale one still waiting on its dialog is cancelled.
    if (startCheck) {
        startCheck->isCancel = true;
        startCheck->isWaiting = false;
    }
    startCheck = std::make_shared<StartCheck>();
    StartTask(checkGameStart(startCheck));
}

engine::Task PuzzleSetupPopup::checkGameStart(std::shared_ptr<StartCheck> check) {
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    // The character stage's stamina is the card's, which its footer checked before opening.
    const PuzzleStartCheck choice = ChoosePuzzleStartCheck(
        isStagechara() ? std::max(user.Stamina(), 1) : user.Stamina(), user.GetTotalFuboCoin(),
        puzzleCostMoneyChecker.TotalNeedCoin(), user.MaxFuboCoin(), setupData.isPropFull);
    const auto yes = [check] { check->isWaiting = false; };
    const auto no = [check] {
        check->isWaiting = false;
        check->isCancel = true;
    };
    engine::Ref<PuzzleSetupPopup> self = this;
    switch (choice) {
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
            check->isWaiting = true;
            PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
            SystemDialog::CreateYesNoDialogFromMessageMasterId("G_puzzleSetup_check_001", yes, no);
            break;
        case PuzzleStartCheck::WarnCoinLimit:
            check->isWaiting = true;
            openUpperLimitWarningDialogWithCenterButton(
                "G_puzzleSetup_check_002", yes, no,
                Dialog::AssetPath(
                    Dialog::AssetBundleItem::
                        Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnGacha01),
                [self] {
                    if (self) {
                        self->transitionToGachaScene();
                    }
                });
            break;
        case PuzzleStartCheck::WarnPropLimit:
            check->isWaiting = true;
            openUpperLimitWarningDialogWithCenterButton(
                "G_puzzleSetup_check_003", yes, no,
                Dialog::AssetPath(
                    Dialog::AssetBundleItem::
                        Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnDeck01),
                [self] {
                    if (self) {
                        self->transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType::Prop,
                                                    1);
                    }
                });
            break;
        case PuzzleStartCheck::Start:
            break;
    }
    while (check->isWaiting) {
        co_await engine::NextFrame{};
    }
    if (!check->isCancel && check == startCheck) {
        transitionToGameScene();
    }
}

void PuzzleSetupPopup::openUpperLimitWarningDialogWithCenterButton(
    const std::string& bodyMessageId, std::function<void()> onClickYes,
    std::function<void()> onClickNo, const std::string& centerButtonSpritePath,
    std::function<void()> onClickCenter) {
    const std::string body = MessageText(bodyMessageId);
    // The centre button's picture is a download: the dialog opens when it is there.
    ChromeLoads::Current().Sprite(
        centerButtonSpritePath, nullptr,
        [body, onClickYes = std::move(onClickYes), onClickNo = std::move(onClickNo),
         onClickCenter = std::move(onClickCenter)](std::shared_ptr<const engine::Sprite> sprite) {
            ButtonReplaceDialog::CreateOption option;
            option.BottomRightButtonSprite = ButtonReplaceDialog::CreateYesButtonSprite();
            option.BottomLeftButtonSprite = ButtonReplaceDialog::CreateNoButtonSprite();
            // Without its picture the button stays, as a plain plate, so the way out is there.
            option.MainCenterButtonSprite =
                sprite ? std::move(sprite)
                       : Dialog::TemplateParts::PlainSprite(Dialog::TemplateParts::OkColor);
            option.OnBottomRightButton = onClickYes;
            option.OnBottomLeftButton = onClickNo;
            option.OnMainCenterButton = onClickCenter;
            ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
            PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
        });
}

void PuzzleSetupPopup::transitionToGameScene() {
    const auto& deck = setupDeckList->SelectDeckData();
    const auto& support = setupDeckList->SelectedSupportData();
    isStartRequested = true;
    engine::Ref<PuzzleSetupPopup> self = this;
    Zavel::Common::Network::Http::RequestOption option;
    // A start that failed may be tried again from the same popup.
    option.ErrorCallback = [self] {
        if (self) {
            self->isStartRequested = false;
        }
    };
    if (isStagechara()) {
        HttpManager::SendRequest<StagecharaPuzzleStartGameRequest,
                                 StagecharaPuzzleStartGameRespone>(
            StagecharaPuzzleStartGameRequest(stagecharaCardId, deck.deckNo,
                                             setupItemList->GetUsePuzzleItemIdListToString(),
                                             support ? support->userNo : 0),
            [self](const StagecharaPuzzleStartGameRespone& answer) {
                if (self) {
                    self->onStagecharaStartAnswer(answer);
                }
            },
            std::move(option));
        return;
    }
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

void PuzzleSetupPopup::beforeGameScene(bool isConsumeItem) {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
    if (isConsumeItem) {
        puzzleCostMoneyChecker.Reset();
        updateHeaderDrawMoney(false);
    }
    transitionCommonProcess();
    const auto deck = setupDeckList->SelectDeckData();
    if (deck.characterData) {
        Zavel::Common::SavePrefs::SavePrefs::Set(
            Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId,
            deck.characterData->charaCardId);
    }
    PuzzleSupportSettingsHolder::Reset();
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    if (stopper) {
        stopper->TouchStop();
    }
}

void PuzzleSetupPopup::onStagecharaStartAnswer(const StagecharaPuzzleStartGameRespone& answer) {
    // The play spends the card's own stamina, not the header's: nothing to animate there.
    beforeGameScene(false);
    if (auto* stopper = Zavel::Common::Touch::TouchStopper::Instance()) {
        stopper->TouchStopCancel();
    }
    LoadStagecharaGameScene(answer);
}

void PuzzleSetupPopup::onStartAnswer(const PuzzleStartGameRespone& answer) {
    beforeGameScene(answer.isConsumeItem);
    const auto deck = setupDeckList->SelectDeckData();
    engine::Ref<PuzzleSetupPopup> self = this;
    auto loadGame = [self, answer, deck] {
        if (auto* stopper = Zavel::Common::Touch::TouchStopper::Instance()) {
            stopper->TouchStopCancel();
        }
        if (!self) {
            return;
        }
        const auto& card = deck.characterData;
        LoadStageMapGameScene(self->setupData.stageData, self->setupData.stagemapName,
                              card ? card->prop1 : std::nullopt, card ? card->prop2 : std::nullopt,
                              card ? card->prop3 : std::nullopt, answer);
    };
    if (header) {
        header->PlayStaminaAnimation(std::move(loadGame));
    } else {
        loadGame();
    }
}

// Deck edit opens on the deck shown, at the tapped slot; its way back reopens the stage map
// with this setup, handing on what deck edit finished with, or the character stage's board.
void PuzzleSetupPopup::transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType,
                                             int slotNo) {
    engine::Ref<PuzzleSetupPopup> self = this;
    HttpManager::SendRequest<DeckEditSceneLoadRequestData, DeckEditSceneLoadResponseData>(
        {}, [self, viewType, slotNo](const DeckEditSceneLoadResponseData& answer) {
            if (!self) {
                return;
            }
            self->transitionCommonProcess();
            using Zavel::Scenes::DeckEdit::DeckEditDisplayOption;
            DeckEditDisplayOption option =
                self->isStagechara()
                    ? DeckEditDisplayOption::CreateForCharaCardStage(self->stagecharaCardId)
                    : DeckEditDisplayOption::CreateForFromStagemap(self->setupData.stagemapId);
            option.DefaultView = viewType;
            option.SelectedSlotNo = slotNo;
            option.DisplayDeckNo = self->setupDeckList->SelectDeckData().deckNo;
            const std::string stagemapId = self->setupData.stagemapId;
            const std::string stageId = self->isStagechara() ? std::string() : self->stageId();
            const std::string charaCardId = self->stagecharaCardId;
            auto pack = std::make_shared<Zavel::Scenes::DeckEdit::DeckEditSceneDataPack>(
                std::make_shared<DeckEditSceneLoadResponseData>(answer),
                [stagemapId, stageId,
                 charaCardId](const Zavel::Scenes::DeckEdit::DeckEditFinishData& finish) {
                    // The character stage's way back is its board.
                    if (!charaCardId.empty()) {
                        Zavel::Scenes::StagecharaStage::LoadStagecharaStage(charaCardId);
                        return;
                    }
                    HttpManager::SendRequest<StageMapInfoRequest, StageMapInfoResponse>(
                        StageMapInfoRequest(stagemapId, stageId),
                        [finish](const StageMapInfoResponse& response) {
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
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Gacha,
                std::make_shared<Gacha::GachaSceneDataPack>(response, self->gachaWayBack()));
        });
}

// The gacha's back button returns to the screen the setup was opened on. The character stage's
// board opens only with its answer, so it is asked for anew, without the setup.
std::function<void()> PuzzleSetupPopup::gachaWayBack() const {
    if (isStagechara()) {
        return [charaCardId = stagecharaCardId] {
            Zavel::Scenes::StagecharaStage::LoadStagecharaStage(charaCardId);
        };
    }
    const SceneBuildIndex from = SceneManager::Instance()->ActiveScene();
    return [from] { SceneManager::Instance()->LoadScene(from); };
}

void PuzzleSetupPopup::onClickStageReward() {
    Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup::UIStageRewardListPopup::Open(
        PlayType(), setupData);
}

void PuzzleSetupPopup::onClickBack() {
    PlaySe(InBuildSoundCueName::zvl_se_common_tap_back);
    closePopup();
}

void PuzzleSetupPopup::closePopup() {
    transitionCommonProcess();
    if (onClose) {
        onClose();
    }
    engine::SceneObject::Destroy(&Owner());
}

void PuzzleSetupPopup::transitionCommonProcess() {
    PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(
        PlayType(), stageMasterStagemapId(), setupItemList->GetUsePuzzleItemIdList());
    unloadSoundResources();
}

void PuzzleSetupPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    setupStageInfo = map.Remap(setupStageInfo);
    charaStageInfo = map.Remap(charaStageInfo);
    setupItemList = map.Remap(setupItemList);
    setupDeckList = map.Remap(setupDeckList);
    gameStartButton = map.Remap(gameStartButton);
    stageRewardButton = map.Remap(stageRewardButton);
    backButton = map.Remap(backButton);
    animationPlayer = map.Remap(animationPlayer);
    canvasGroup = map.Remap(canvasGroup);
}

}  // namespace Zavel::Scenes::PuzzleSetup
