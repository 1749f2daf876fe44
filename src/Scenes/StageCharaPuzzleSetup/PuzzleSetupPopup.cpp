/*
 * Runs the setup popup of a character stage from opening to leaving. Open creates it from a
 * downloaded template and starts init, which fills the parts, waits for their loads and plays the
 * opening clip. Item and deck choices share one cost checker, and either can ask the header to
 * redraw. A start tap passes the deck test and the coin cap check before the request is sent.
 * Leaving for the play, deck edit, the gacha or the board goes through one common step that saves
 * the item choice and releases the sounds, so it must run while the item list still exists.
 */
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/TakeOverChecker.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/PuzzleSetup/UpperLimitWarningDialog.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/PuzzleSetup/PuzzleSetupGameScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "Scenes/StagecharaStage/StagecharaStageReturn.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup {

namespace Http = Zavel::Common::Network::Http;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

namespace {

// Silent when there is no sound manager.
void PlayCharaSetupSe(InBuildSoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

}  // namespace

PuzzleSetupPopup* PuzzleSetupPopup::Open(StagecharaStageInfoResponse responseData,
                                         LoadChecker* openEffectFinishChecker,
                                         std::function<void()> onClose) {
    // Counted before anything is created, so a caller waiting on the checker does not see it
    // finished early; init gives the matching finish.
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadStart();
    }
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__StageCharaPuzzleSetup__UITemplates__CharaPuzzleSetup);
    auto* popup = instance->GetComponent<PuzzleSetupPopup>();
    if (!popup) {
        // The instance is already in the scene at this point, so it is removed before the throw
        // rather than left behind with no owner.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the character stage's setup template holds no popup");
    }
    // Both members are set before init starts, because init reads the response, and on missing
    // decks calls onClose, before its first wait.
    popup->responseData = std::move(responseData);
    popup->onClose = std::move(onClose);
    popup->StartTask(popup->init(openEffectFinishChecker));
    return popup;
}

engine::Task PuzzleSetupPopup::init(LoadChecker* openEffectFinishChecker) {
    // Without a deck there is nothing to choose or start: the board below stays.
    if (!responseData.deckList || responseData.deckList->empty()) {
        Zavel::Scenes::Common::PuzzleSetup::ReportSetupDataFault(
            "the character stage's setup data holds no deck");
        // The load counted in Open is finished on this path too, otherwise whoever waits for the
        // popup would wait for good.
        if (openEffectFinishChecker) {
            openEffectFinishChecker->LoadFinish();
        }
        if (onClose) {
            onClose();
        }
        // Last, because onClose is a member of the popup being destroyed.
        engine::SceneObject::Destroy(&Owner());
        co_return;
    }
    // The popup exists but stays invisible and deaf to touches until its loads are done.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    // Owned by the popup because the parts below are handed a bare pointer to it and may finish
    // their loads after several frames.
    checker = std::make_unique<LoadChecker>();

    // Remembered choices are kept under the stage's card; a remembered support is not carried.
    const auto& items =
        responseData.puzzleItemList.value_or(std::vector<Protocol::Data::StageInfoPuzzleItem>{});
    Zavel::Scenes::Common::PuzzleSetup::TakeOverChecker takeOver;
    const bool isTakeOver = takeOver.Check(PuzzleType::stagechara, responseData.charaCardId, items,
                                           std::string(), responseData.freeSupport);
    // Starts from an empty bill, then adds the cost of the remembered items when they can be taken
    // over. With items needing 300 coins and 2 gems, the checker opens with those two amounts;
    // without a takeover it opens with none.
    puzzleCostMoneyChecker = {};
    if (isTakeOver) {
        puzzleCostMoneyChecker.AddBuyItem(ItemType::coin, takeOver.TotalNeedCoin, nullptr);
        puzzleCostMoneyChecker.AddBuyItem(ItemType::gem, takeOver.TotalNeedGem, nullptr);
    }
    engine::Ref<PuzzleSetupPopup> self = this;
    // Given to both the item list and the deck list, so a change of cost in either one redraws the
    // same header.
    const auto updateHeader = [self](bool isAnimation) {
        if (self) {
            self->chrome.UpdateHeaderDrawMoney(isAnimation);
        }
    };
    // From here the parts start their loads on the one checker, which is why the wait comes only
    // after the last of them and the header.
    setupStageInfo->Init(responseData.charaCardId, checker.get());
    setupItemList->Init(items, takeOver.SelectPuzzleItemList, puzzleCostMoneyChecker, updateHeader,
                        checker.get());
    // The character stage always offers the support.
    setupDeckList->Init(
        *responseData.deckList, responseData.currentDeckNo, responseData.isUnlockedSceneCard1,
        responseData.isUnlockedSceneCard2, responseData.isUnlockedProp1, responseData.freeSupport,
        true, puzzleCostMoneyChecker, updateHeader,
        [self](const std::string& charaCardId) {
            // With the popup gone no card counts as valid.
            return self && self->isValidCharaCardAtStage(charaCardId);
        },
        [self] {
            if (self) {
                self->changeTopDeckCharaCardCallback();
            }
        },
        [self](Zavel::Scenes::DeckEdit::SettingViewType viewType) {
            if (self) {
                self->transitionToDeckScene(viewType);
            }
        },
        checker.get());
    // The first deck decides the button's look before the popup shows: the carousel's first
    // placement reports no page change.
    setInteractableGameStartButton(setupDeckList->IsSelectDeckValid());
    // Like the other callbacks here, it tests its reference first, since a tap or an answer can
    // arrive after the popup is gone.
    gameStartButton->SetOnClickAction([self] {
        if (self) {
            self->onClickGameStart();
        }
    });
    backButton->SetOnClickAction([self] {
        if (self) {
            self->onClickBack();
        }
    });
    chrome.ViewHeader(*this, *checker, puzzleCostMoneyChecker);
    // Everything must be in place before the alpha goes up, or the popup would show with pictures
    // missing.
    co_await checker->AllLoadWait();
    co_await chrome.LoadSounds();

    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
    animationPlayer->Play("Default");
    while (animationPlayer->IsPlay()) {
        co_await engine::NextFrame{};
    }
    // Set only after the opening clip has ended; until then a page change must not start a notice
    // on the same player.
    isFinishOpenPopupAnimation = true;
    isOpen = true;
    // Pairs with the start counted in Open, so the caller's wait ends when the opening clip does.
    if (openEffectFinishChecker) {
        openEffectFinishChecker->LoadFinish();
    }
}

bool PuzzleSetupPopup::isValidCharaCardAtStage(const std::string& charaCardId) const {
    // An exact match of ids: on the stage of card A, a deck led by A is valid and one led by B is
    // not.
    return charaCardId == responseData.charaCardId;
}

void PuzzleSetupPopup::setInteractableGameStartButton(bool isValid) {
    // The look and the touch state change together. The touch state is also what a later page
    // change reads as the previous deck's validity.
    if (engine::Image* image = gameStartButton->GetImage()) {
        image->SetSprite(isValid ? enableGameStartButtonSprite : disableGameStartButtonSprite);
    }
    gameStartButton->SetInteractable(isValid);
}

// Each page change: the button follows the deck shown and, once the popup is open, the notice
// comes in for a deck that cannot play, and goes for one that can again.
void PuzzleSetupPopup::changeTopDeckCharaCardCallback() {
    const bool isValid = setupDeckList->IsSelectDeckValid();
    // Read before the next line overwrites it. From a valid deck to an invalid one the notice
    // comes in; from invalid to valid it goes out; from valid to valid nothing plays; from invalid
    // to invalid it comes in again.
    const bool wasInteractable = gameStartButton->Interactable();
    setInteractableGameStartButton(isValid);
    // The button has already been updated by now, so page changes during the opening lose only the
    // notice.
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
    // The first test blocks a second request while one is running or has succeeded; only the error
    // callback clears it. The deck is tested again here rather than trusting the button's state.
    if (isStartRequested || !setupDeckList->IsSelectDeckValid()) {
        return;
    }
    // Only the newest check may start: a stale one still waiting on its dialog is cancelled.
    StartTask(
        checkGameStart(Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn::Begin(startCheck)));
}

engine::Task PuzzleSetupPopup::checkGameStart(
    std::shared_ptr<Zavel::Scenes::Common::PuzzleSetup::StartCheckTurn> check) {
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    // Coins won in the play would be lost when what is left after this play's costs is still at
    // the cap.
    const bool isLimitFuboCoin =
        std::int64_t{user.GetTotalFuboCoin()} - puzzleCostMoneyChecker.TotalNeedCoin() >=
        std::int64_t{user.MaxFuboCoin()};
    // With a cap of 9000 and 9500 coins owned, a cost of 300 leaves 9200 and warns, while a cost
    // of 600 leaves 8900 and does not. Widening to 64 bits first keeps the subtraction from
    // wrapping.
    if (isLimitFuboCoin) {
        // Marked as waiting before the dialog opens, so the loop below holds until the check is
        // answered or cancelled.
        check->Wait();
        engine::Ref<PuzzleSetupPopup> self = this;
        Zavel::Scenes::Common::PuzzleSetup::OpenUpperLimitWarningDialogWithCenterButton(
            "G_puzzleSetup_check_002", check->YesAction(), check->NoAction(),
            Dialog::AssetPath(
                Dialog::AssetBundleItem::
                    Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnGacha01),
            [self] {
                if (self) {
                    self->transitionToGachaScene();
                }
            });
    }
    // Polls once a frame; without a warning nothing has called Wait, so the check goes straight
    // on.
    while (check->IsWaiting()) {
        co_await engine::NextFrame{};
    }
    // Compared with the check held now, as another tap may have replaced it while this one was
    // waiting.
    if (check->Proceeds(startCheck)) {
        transitionToGameScene();
    }
}

void PuzzleSetupPopup::transitionToGameScene() {
    const auto& support = setupDeckList->SelectedSupportData();
    // Set before sending: if it were set afterwards, an error reported during the call would be
    // overwritten and the button would stay dead.
    isStartRequested = true;
    engine::Ref<PuzzleSetupPopup> self = this;
    Http::RequestOption option;
    // A start that failed may be tried again from the same popup, which keeps its sounds.
    option.ErrorCallback = [self] {
        if (self) {
            self->isStartRequested = false;
        }
    };
    // Sends the card, the number of the deck shown, the chosen items as one string and the
    // support's user number, or 0 when no support is selected.
    Http::HttpManager::SendRequest<Protocol::StagecharaPuzzleStartGameRequest,
                                   Protocol::StagecharaPuzzleStartGameRespone>(
        Protocol::StagecharaPuzzleStartGameRequest(
            responseData.charaCardId, setupDeckList->SelectDeckData().deckNo,
            setupItemList->GetUsePuzzleItemIdListToString(), support ? support->userNo : 0),
        [self](const Protocol::StagecharaPuzzleStartGameRespone& answer) {
            if (self) {
                self->onStartAnswer(answer);
            }
        },
        std::move(option));
}

// The play spends the card's own stamina, not the header's: nothing to animate there.
void PuzzleSetupPopup::onStartAnswer(const Protocol::StagecharaPuzzleStartGameRespone& answer) {
    PlayCharaSetupSe(InBuildSoundCueName::zvl_se_common_tap_003);
    // Runs only once the server has accepted the start, so a refused one leaves the popup with its
    // sounds and choices intact.
    transitionCommonProcess();
    const std::string charaCardId = setupDeckList->SelectCharaCardId();
    // An empty id is not saved, so the main deck card remembered earlier is kept.
    if (!charaCardId.empty()) {
        Zavel::Common::SavePrefs::SavePrefs::Set(
            Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId, charaCardId);
    }
    // Cleared only after a successful start; a failed request keeps the support settings for the
    // next try.
    Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder::Reset();
    Zavel::Scenes::PuzzleSetup::LoadStagecharaGameScene(answer);
}

// Deck edit opens on the deck shown, at the tapped view, and may put only this card at the
// head of a deck; its way back is the card's board, without the setup.
void PuzzleSetupPopup::transitionToDeckScene(Zavel::Scenes::DeckEdit::SettingViewType viewType) {
    engine::Ref<PuzzleSetupPopup> self = this;
    Http::HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                                   Protocol::DeckEditSceneLoadResponseData>(
        {}, [self, viewType](const Protocol::DeckEditSceneLoadResponseData& answer) {
            if (!self) {
                return;
            }
            // Done in the answer, not on the tap, so the popup stays usable while the request runs
            // or if it brings no answer.
            self->transitionCommonProcess();
            using Zavel::Scenes::DeckEdit::DeckEditDisplayOption;
            DeckEditDisplayOption option =
                DeckEditDisplayOption::CreateForCharaCardStage(self->responseData.charaCardId);
            // The deck number is read when the answer arrives, so it is the deck shown at that
            // moment, whereas the view is the one tapped.
            option.DefaultView = viewType;
            option.DisplayDeckNo = self->setupDeckList->SelectDeckData().deckNo;
            // The pack gets its own copy of the answer, which is only lent to this callback, and
            // the way back captures the card id by value because it runs after this scene has been
            // left.
            auto pack = std::make_shared<Zavel::Scenes::DeckEdit::DeckEditSceneDataPack>(
                std::make_shared<Protocol::DeckEditSceneLoadResponseData>(answer),
                [charaCardId = self->responseData.charaCardId](
                    const Zavel::Scenes::DeckEdit::DeckEditFinishData&) {
                    Zavel::Scenes::StagecharaStage::LoadStagecharaStage(charaCardId);
                },
                option);
            SceneManager::Instance()->LoadScene(SceneBuildIndex::DeckEdit, std::move(pack),
                                                Zavel::Common::Transition::Pattern::Fade);
        });
}

// The gacha's way back asks for the card's board anew, without the setup: the popup is gone by
// then, so the way back keeps its own copy of the card.
void PuzzleSetupPopup::transitionToGachaScene() {
    engine::Ref<PuzzleSetupPopup> self = this;
    Http::HttpManager::SendRequest<Protocol::GachaListRequest, Protocol::GachaListResponse>(
        {}, [self](const Protocol::GachaListResponse& response) {
            if (!self) {
                return;
            }
            // As with deck edit, the item choice is saved before the scene changes, while the item
            // list can still be read.
            self->transitionCommonProcess();
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Gacha,
                std::make_shared<Gacha::GachaSceneDataPack>(
                    response,
                    [charaCardId = self->responseData.charaCardId] {
                        Zavel::Scenes::StagecharaStage::LoadStagecharaStage(charaCardId);
                    }),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

void PuzzleSetupPopup::onClickBack() {
    PlayCharaSetupSe(InBuildSoundCueName::zvl_se_common_tap_back);
    // The choice is saved first and the popup destroyed last, so onClose still runs on a living
    // popup.
    transitionCommonProcess();
    if (onClose) {
        onClose();
    }
    engine::SceneObject::Destroy(&Owner());
}

void PuzzleSetupPopup::transitionCommonProcess() {
    // Filed under the puzzle type together with the card id, so each card's stage keeps its own
    // item choice.
    Zavel::Scenes::Common::PuzzleSetup::PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(
        PuzzleType::stagechara, responseData.charaCardId, setupItemList->GetUsePuzzleItemIdList());
    chrome.ReleaseSounds();
}

void PuzzleSetupPopup::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own references first; the lines after it cover the parts this
    // popup adds. The two button sprites are not objects of the cloned tree and need no remapping.
    PopupBase::OnCloned(map);
    setupStageInfo = map.Remap(setupStageInfo);
    setupItemList = map.Remap(setupItemList);
    setupDeckList = map.Remap(setupDeckList);
    gameStartButton = map.Remap(gameStartButton);
    backButton = map.Remap(backButton);
    animationPlayer = map.Remap(animationPlayer);
    canvasGroup = map.Remap(canvasGroup);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup
