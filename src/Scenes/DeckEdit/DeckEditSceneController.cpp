/*
 * Runs the deck edit screen, showing the deck view, the chara card view, the scene card view or
 * the prop view. InitWith places the background, whose callback asks for the first view;
 * OnStartDeckEditScene then does what had to wait for the scene to be open. A closing view hands
 * its choice to a callback here, which sends it to the server if needed and goes back: to the deck
 * view in the full editor, out of the scene otherwise. What the opener gets to know gathers in
 * DeckEditManager's finishData. Loads and answers may arrive after the controller is gone, so
 * their callbacks hold a Ref and test it before touching members.
 */
#include "Scenes/DeckEdit/DeckEditSceneController.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeDefaultRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeDefaultResponseData.h"
#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/DeckEditGachaAction.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/UIDeckEditBackground.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Slot numbers count from 1 here, and anything but 1 reads the second slot. The pointer leads into
// the repository's own user data, so use it at once and do not keep it across an update; it is
// null while the user has no data for that slot.
const Protocol::Data::SceneCardSlotData* slotData(int slotNo) {
    const auto& user = DeckEditSceneUserDataRepository::Instance().DeckUser;
    const auto& slot = slotNo == 1 ? user.sceneCardSlotData1 : user.sceneCardSlotData2;
    return slot ? &*slot : nullptr;
}

// Without prop data from the server the state is worked out from a default PropUserData, so the
// question always has an answer.
bool isEquipLocked() {
    const auto& user = DeckEditSceneUserDataRepository::Instance().DeckUser;
    return !Prop::PropUserModel(user.propUserData.value_or(Prop::PropUserModel::PropUserData{}))
                .GetEquipState()
                .isUnlocked;
}

}  // namespace

// The checker is used again inside the background's callback to load the first view, so it has to
// stay alive until that callback has run.
void DeckEditSceneController::InitWith(const DeckEditDisplayOption& option,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // Stored before anything loads: until a deck view exists, targetDeck works from this option.
    displayOption = option;
    blackMask->SetActive(false);
    extraFooterButton = UIDeckEditExtraFooterButton::Create(*contentArea);
    // The first view comes once the background is in, so its loads join the scene's too.
    engine::Ref<DeckEditSceneController> self(this);
    Scenes::Common::PlaceTemplate<UIDeckEditBackground>(
        AssetPath(AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground),
        checker, *contentArea, [self, checker](UIDeckEditBackground& made) {
            if (!self) {
                return;
            }
            // Beneath the views and the footer button made before it.
            made.Owner().SetAsFirstSibling();
            // Set before the first view is asked for, because the fade and the return to the deck
            // view use the background without a null test.
            self->background = &made;
            self->changeDisplaySettingView(self->displayOption.DefaultView, checker,
                                           self->displayOption.GetSelectedSlotIndex(), false);
        });
}

// The notices of newly opened slots come with the full editor and the scene-card entry only.
void DeckEditSceneController::OnStartDeckEditScene() {
    // Raised before the tests below, so that from here on a refused view leaves at once and a prop
    // view loads at once instead of being put off.
    isOpen = true;
    // The first view was refused during loading. Leaving now also skips the notices and the
    // tutorials, and there is no view to remove, hence the null.
    if (isLeavingOnOpen) {
        backToPrevious(nullptr);
        return;
    }
    // The slot index kept by changeDisplaySettingView. It is cleared after use so the request is
    // made a single time.
    if (propViewSlotOnOpen) {
        loadPropView(*propViewSlotOnOpen, false);
        propViewSlotOnOpen.reset();
    }
    if (displayOption.DefaultView == SettingViewType::SceneCard) {
        showSlotUnlockNotices(1, nullptr);
    } else if (displayOption.DefaultView == SettingViewType::Deck) {
        engine::Ref<DeckEditSceneController> self(this);
        // The tutorials are offered after the last notice is closed, or right away when no slot
        // has just opened.
        showSlotUnlockNotices(1, [self] {
            if (self) {
                using Protocol::Data::TutorialAdviceId;
                self->StartTask(Scenes::Common::Tutorial::TutorialManager::OfferInTurn(
                    std::vector{TutorialAdviceId::tutorial_026, TutorialAdviceId::tutorial_027,
                                TutorialAdviceId::tutorial_028, TutorialAdviceId::tutorial_029,
                                TutorialAdviceId::tutorial_030}));
            }
        });
    }
}

// In slot order, each after the previous is closed; the noticed request is not waited for.
void DeckEditSceneController::showSlotUnlockNotices(int fromSlotNo, std::function<void()> then) {
    // Shows at most one dialog per call; closing it calls this again from the next slot. With both
    // slots just opened, the call with 1 shows slot 1, the call with 2 shows slot 2, and the call
    // with 3 skips the loop and runs the continuation. With only slot 2 just opened, the first
    // call passes over slot 1 and shows slot 2.
    for (int slotNo = fromSlotNo; slotNo <= 2; ++slotNo) {
        const auto* slot = slotData(slotNo);
        if (!slot || slot->state != Protocol::Data::SceneCardSlotUnlockState::just_unlocking) {
            continue;
        }
        std::string text = Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_deckEdit_main_dialog_0001");
        // The 3 is the length of "{0}". A text without the placeholder is shown as it stands.
        if (const auto at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, std::to_string(slot->slotNo));
        }
        engine::Ref<DeckEditSceneController> self(this);
        SystemDialog::CreateOkDialog(text.c_str(), [self, slotNo, then = std::move(then)] {
            // Sent outside the test of the controller, so closing the dialog reports the notice
            // even if the controller has gone by then.
            DeckEditSceneHttpManager::SendRequestNoticedSceneCardSlotUnlocked(slotNo, nullptr);
            if (self) {
                self->showSlotUnlockNotices(slotNo + 1, then);
            }
        });
        // The rest of the chain, including the continuation, now belongs to the dialog's callback;
        // going on here would open the second dialog over the first.
        return;
    }
    if (then) {
        then();
    }
}

void DeckEditSceneController::OnDisplayDeckChanged(const DeckModel& displayDeck) {
    // A deck without a card shows the scene's own colour.
    if (background) {
        const auto& card = displayDeck.CharaCard;
        background->TryChangeColor(card ? card->Data->bgColorCode : std::string());
    }
}

// Used for changes after the first view. No checker is passed, because the faded load makes its
// own.
void DeckEditSceneController::ChangeSettingView(SettingViewType viewType, int selectedSlotIndex) {
    changeDisplaySettingView(viewType, nullptr, selectedSlotIndex, true);
}

void DeckEditSceneController::changeDisplaySettingView(SettingViewType viewType,
                                                       Zavel::Common::Utility::LoadChecker* checker,
                                                       int selectedSlotIndex, bool withFade) {
    // Set before the branches because transitionWithFade reads it, after the screen has closed, to
    // choose the white screen. The slot index matters to the scene card and prop cases only.
    currentView = viewType;
    engine::Ref<DeckEditSceneController> self(this);
    switch (viewType) {
        case SettingViewType::Deck:
            // The hub comes back at once, without a fade.
            if (deckSettingViewController) {
                // The deck view is kept hidden while another view is edited, so coming back needs
                // no load, just the white screen taken away again.
                background->SetWhiteScreenActive(false);
                showDeckView();
            } else {
                runViewLoad(withFade, checker, [self](Zavel::Common::Utility::LoadChecker* c) {
                    if (self) {
                        self->loadDeckView(c);
                    }
                });
            }
            return;
        case SettingViewType::CharaCard:
            runViewLoad(withFade, checker, [self](Zavel::Common::Utility::LoadChecker* c) {
                if (self) {
                    self->loadCharaCardView(c);
                }
            });
            return;
        case SettingViewType::SceneCard: {
            // Until a slot opens there is nothing to edit: the view is not made.
            const DeckModel deck = targetDeck();
            // One open slot is enough to go on. GetSlotAt counts from 0, unlike the slot numbers
            // used for the notices.
            if (!deck.SceneCardSlotSet.GetSlotAt(0).IsUnlocked &&
                !deck.SceneCardSlotSet.GetSlotAt(1).IsUnlocked) {
                backToPreviousWhenOpen();
            } else {
                runViewLoad(withFade, checker,
                            [self, selectedSlotIndex](Zavel::Common::Utility::LoadChecker* c) {
                                if (self) {
                                    self->loadSceneCardView(c, selectedSlotIndex);
                                }
                            });
            }
            return;
        }
        // loadPropView reads the card's id without a test, so a deck without a card has to be
        // turned away here, before either the direct or the postponed request.
        case SettingViewType::Prop:
            // A deck without a card has no slots to fill.
            if (isEquipLocked() || !targetDeck().CharaCard) {
                backToPreviousWhenOpen();
            } else if (isOpen) {
                loadPropView(selectedSlotIndex, withFade);
            } else {
                // Asked for once the scene is open, so its load never waits on the server.
                propViewSlotOnOpen = selectedSlotIndex;
            }
            return;
    }
}

// A view refused while the scene still loads leaves once it is open: no scene change may
// start during another.
void DeckEditSceneController::backToPreviousWhenOpen() {
    // The view was never made, so there is nothing for backToPrevious to remove.
    if (isOpen) {
        backToPrevious(nullptr);
    } else {
        isLeavingOnOpen = true;
    }
}

// With a fade the load runs later and gets the fade's own checker, and the one passed in is
// ignored. Without a fade it runs before this returns, with the caller's checker, which may be
// null when nobody waits for the load.
void DeckEditSceneController::runViewLoad(bool withFade,
                                          Zavel::Common::Utility::LoadChecker* checker,
                                          ViewLoad load) {
    if (withFade) {
        StartTask(transitionWithFade(std::move(load)));
    } else {
        load(checker);
    }
}

// Closes the screen, swaps the view while it is covered, waits for the loads and opens again. The
// load is taken by value so that it lives in the coroutine's frame across the waits; a reference
// could outlast the caller's object. Without an animator the swap happens uncovered.
engine::Task DeckEditSceneController::transitionWithFade(ViewLoad load) {
    using Zavel::Common::Transition::TransitionAnimator;
    engine::Ref<DeckEditSceneController> self(this);
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        // A time of 0 is the fade's own.
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    // The controller may have gone during the closing animation, and the members read below would
    // go with it.
    if (!self) {
        co_return;
    }
    // Off for the deck view, on for the other three. It changes between the two animations so that
    // the switch itself is not seen.
    self->background->SetWhiteScreenActive(currentView != SettingViewType::Deck);
    // The load registers with this local checker, so it must not go out of scope before
    // AllLoadWait has finished. Waiting here also keeps a half-loaded view from showing when the
    // screen opens.
    Zavel::Common::Utility::LoadChecker checker;
    load(&checker);
    co_await checker.AllLoadWait();
    if (self && transitions) {
        co_await transitions->PlayScreenOpen();
    }
}

void DeckEditSceneController::loadDeckView(Zavel::Common::Utility::LoadChecker* checker) {
    engine::Ref<DeckEditSceneController> self(this);
    Scenes::Common::PlaceTemplate<DeckSettingViewController>(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView), checker,
        *contentArea, [self, checker](DeckSettingViewController& view) {
            if (!self) {
                return;
            }
            // From here on targetDeck answers with the deck this view displays instead of the one
            // named by the option.
            self->deckSettingViewController = &view;
            // The view gets a plain pointer to the controller, which does not keep it alive.
            view.Init(self->displayOption.DisplayDeckNo, self.Get());
            engine::Ref<DeckSettingViewController> placed(&view);
            Scenes::Common::Footer::Footer::Create(
                checker,
                [placed](Scenes::Common::Footer::Footer* footer) {
                    // The footer can arrive after the view has gone or not arrive at all, so both
                    // are tested before the footer is placed under the view.
                    if (footer && placed) {
                        footer->Owner().SetParent(&placed->Owner(), false);
                    }
                },
                [self] {
                    // The deck view is the last stop of the full editor, so its footer leaves the
                    // scene directly rather than through backToPrevious, which would lead to the
                    // deck view again.
                    if (self) {
                        self->backToPreviousScene();
                    }
                },
                nullptr);
            self->showDeckView();
        });
}

// Serves both the first load and each return, so it needs deckSettingViewController to be set.
// Setting the button again on each return is needed because the other views hide it or give it
// another action.
void DeckEditSceneController::showDeckView() {
    deckSettingViewController->ShowDeckView();
    engine::Ref<DeckEditSceneController> self(this);
    setUpExtraFooterButton(UIDeckEditExtraFooterButton::ButtonType::OpenGachaDialog, [self] {
        if (self) {
            OpenGachaFromDeckEdit(self->displayOption);
        }
    });
}

// The button stays on the view it was set for until that view's own flow has its answer, so
// a failed request leaves the player where they were, free to tap again.
void DeckEditSceneController::setUpExtraFooterButton(
    UIDeckEditExtraFooterButton::ButtonType buttonType, std::function<void()> buttonAction) {
    if (extraFooterButton) {
        extraFooterButton->Show(buttonType, std::move(buttonAction));
        // Views are placed in the same content area after the button was made, so it is moved to
        // the end again to stay above the newest one.
        extraFooterButton->Owner().SetAsLastSibling();
    }
}

void DeckEditSceneController::hideExtraFooterButton() {
    if (extraFooterButton) {
        extraFooterButton->Hide();
    }
}

void DeckEditSceneController::loadCharaCardView(Zavel::Common::Utility::LoadChecker* checker) {
    engine::Ref<DeckEditSceneController> self(this);
    Scenes::Common::PlaceTemplate<CharaCardSettingViewController>(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__CharaCardSettingView), checker,
        *contentArea, [self, checker](CharaCardSettingViewController& view) {
            if (!self) {
                return;
            }
            self->charaCardSettingViewController = &view;
            // One copy of the deck serves the whole set-up, so the view's starting card and the
            // background colour come from the same state.
            const DeckModel deck = self->targetDeck();
            view.Init(
                deck.CharaCard ? deck.CharaCard->CardId : "",
                [self](std::shared_ptr<CharaCardModel> chosen) {
                    if (self) {
                        self->OnCloseCharaCardSelectView(std::move(chosen));
                    }
                },
                checker);
            // Only the full editor has a deck view to hide. It is hidden, not destroyed, since
            // targetDeck and the way back still rely on it.
            if (self->deckSettingViewController) {
                self->deckSettingViewController->HideDeckView();
            }
            self->OnDisplayDeckChanged(deck);
            // In this mode a card is picked for the opener and no deck is edited, so the switch to
            // the scene cards is not offered.
            if (self->displayOption.IsSupportSelectView) {
                self->hideExtraFooterButton();
            } else {
                self->setUpExtraFooterButton(
                    UIDeckEditExtraFooterButton::ButtonType::SceneCardSetting, [self] {
                        if (self) {
                            self->toSceneCardSetting();
                        }
                    });
            }
        });
}

// Every slot locked: the view is not made, the player is told when the first opens.
void DeckEditSceneController::toSceneCardSetting() {
    const DeckModel deck = targetDeck();
    const auto& firstSlot = deck.SceneCardSlotSet.GetSlotAt(0);
    // The test is made before anything is saved or sent, so the player stays on the card view with
    // its state untouched.
    if (!firstSlot.IsUnlocked && !deck.SceneCardSlotSet.GetSlotAt(1).IsUnlocked) {
        const engine::FormatArg args[] = {engine::FormatArg(firstSlot.UnlockConditionText)};
        SystemDialog::CreateOkDialog(
            Scenes::Common::Utility::MessageText("G_deckEdit_scene_message_0003", args).c_str(),
            nullptr);
        return;
    }
    // Null when the view is missing; changeCharaCard then sends nothing and carries straight on to
    // the switch.
    std::shared_ptr<CharaCardModel> card = charaCardSettingViewController
                                               ? charaCardSettingViewController->EquippedCharaCard()
                                               : nullptr;
    // Runs while the view still stands and before the request, so the sort state and the last card
    // are recorded even if no answer comes.
    beforeCloseCharaCardSelectView(card);
    engine::Ref<DeckEditSceneController> self(this);
    changeCharaCard(card, [self] {
        if (!self) {
            return;
        }
        // The button goes before its view does, as its action belongs to that view. The scene card
        // view sets it up anew once placed.
        self->hideExtraFooterButton();
        self->destroyCharaCardView();
        self->ChangeSettingView(SettingViewType::SceneCard, 0);
    });
}

// The rarity filter is stored only by the view's own footer, so a change made before this
// switch is not kept.
void DeckEditSceneController::toCharaCardSetting() {
    if (!sceneCardSettingViewController) {
        return;
    }
    beforeCloseSceneCardSettingView();
    engine::Ref<DeckEditSceneController> self(this);
    // The slots as they are shown now are compared with the deck's, so switching over without a
    // change costs no request.
    changeSceneCard(sceneCardSettingViewController->DisplaySlot(), [self] {
        if (!self) {
            return;
        }
        self->hideExtraFooterButton();
        self->destroySceneCardView();
        self->ChangeSettingView(SettingViewType::CharaCard, 0);
    });
}

void DeckEditSceneController::loadSceneCardView(Zavel::Common::Utility::LoadChecker* checker,
                                                int selectedSlotIndex) {
    engine::Ref<DeckEditSceneController> self(this);
    Scenes::Common::PlaceTemplate<SceneCardSettingViewController>(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__SceneCardSettingView), checker,
        *contentArea, [self, selectedSlotIndex, checker](SceneCardSettingViewController& view) {
            if (!self) {
                return;
            }
            self->sceneCardSettingViewController = &view;
            const DeckModel deck = self->targetDeck();
            // Also needed when the scene opens straight on this view, where no deck view exists to
            // report its deck.
            self->OnDisplayDeckChanged(deck);
            view.Init(
                deck.SceneCardSlotSet, selectedSlotIndex,
                [self](std::optional<SceneCardSlotSet> slots) {
                    // An empty optional means there is nothing to store: changeSceneCard then
                    // finishes without a request.
                    if (self) {
                        self->OnCloseSceneCardSettingView(std::move(slots));
                    }
                },
                checker);
            if (self->deckSettingViewController) {
                self->deckSettingViewController->HideDeckView();
            }
            self->setUpExtraFooterButton(UIDeckEditExtraFooterButton::ButtonType::CharaCardSetting,
                                         [self] {
                                             if (self) {
                                                 self->toCharaCardSetting();
                                             }
                                         });
        });
}

// Clearing the pointer makes a second call do nothing, and toCharaCardSetting then returns early.
void DeckEditSceneController::destroySceneCardView() {
    if (sceneCardSettingViewController) {
        engine::SceneObject::Destroy(&sceneCardSettingViewController->Owner());
        sceneCardSettingViewController = nullptr;
    }
}

// Shared by both ways out of the view, its own closing and the switch to the chara cards, so that
// neither skips the sort state or the visit time.
void DeckEditSceneController::beforeCloseSceneCardSettingView() {
    DeckEditSortController::Instance().SaveSortStatus();
    DeckEditManager::Instance().UpdateVisitTime(SettingViewType::SceneCard);
}

void DeckEditSceneController::OnCloseSceneCardSettingView(std::optional<SceneCardSlotSet> slots) {
    beforeCloseSceneCardSettingView();
    engine::Ref<DeckEditSceneController> self(this);
    changeSceneCard(slots, [self] {
        if (self) {
            // Removing the view is left to backToPrevious, which can first cover the screen when
            // the scene is about to be left.
            self->backToPrevious([self] {
                if (self) {
                    self->destroySceneCardView();
                }
            });
        }
    });
}

// Only slots that differ from the deck's are sent; the same cards put back send nothing.
void DeckEditSceneController::changeSceneCard(const std::optional<SceneCardSlotSet>& slots,
                                              std::function<void()> onFinish) {
    const DeckModel deck = targetDeck();
    // The continuation runs before this returns in this case, and from the request's callback in
    // the other; callers must cope with both.
    if (!slots || slots->IsSameContents(deck.SceneCardSlotSet)) {
        redrawAllDecks();
        onFinish();
        return;
    }
    engine::Ref<DeckEditSceneController> self(this);
    // The request carries the card ids of both slots even if one changed. With A and B in the deck
    // and B replaced by C, it sends A and C.
    DeckEditSceneHttpManager::SendRequestDeckChangeSceneCard(
        deck.DeckNo, slots->GetContentAt(0)->CardId, slots->GetContentAt(1)->CardId,
        [self, onFinish = std::move(onFinish)](const DeckModel&) {
            if (self) {
                self->redrawAllDecks();
            }
            // Runs even when the controller has gone, so the continuation passed in has to test
            // its own Ref.
            onFinish();
        });
}

// The view needs the card's prop list first; a second tap while it comes opens no second view.
void DeckEditSceneController::loadPropView(int selectedSlotIndex, bool withFade) {
    // The flag covers the wait for the answer, the pointer the time the view is up.
    if (isPropListPending || propSettingViewController) {
        return;
    }
    isPropListPending = true;
    engine::Ref<DeckEditSceneController> self(this);
    // Needs a deck with a chara card, which changeDisplaySettingView has checked before coming
    // here or postponing the call.
    DeckEditSceneHttpManager::SendRequestPropList(
        targetDeck().CharaCard->CardId,
        [self, selectedSlotIndex,
         withFade](const Zavel::Common::Network::Http::Protocol::PropListResponse& data) {
            if (!self) {
                return;
            }
            self->isPropListPending = false;
            // With a fade the load runs well after this callback has returned, when the answer it
            // was given by reference may no longer exist, so the lambda keeps a copy. Without a
            // fade there is nobody waiting, hence the null checker.
            self->runViewLoad(
                withFade, nullptr,
                [self, data, selectedSlotIndex](Zavel::Common::Utility::LoadChecker* c) {
                    if (self) {
                        self->placePropView(data, selectedSlotIndex, c);
                    }
                });
        },
        [self] {
            if (self) {
                // Cleared on failure too, or the prop view could not be asked for again in this
                // scene. No view was placed, so none is passed for removal.
                self->isPropListPending = false;
                self->backToPrevious(nullptr);
            }
        });
}

void DeckEditSceneController::placePropView(
    const Zavel::Common::Network::Http::Protocol::PropListResponse& data, int selectedSlotIndex,
    Zavel::Common::Utility::LoadChecker* checker) {
    engine::Ref<DeckEditSceneController> self(this);
    Scenes::Common::PlaceTemplate<Prop::PropSettingViewController>(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__Prop__PropSettingView), checker,
        *contentArea,
        [self, data, selectedSlotIndex, checker](Prop::PropSettingViewController& view) {
            if (!self) {
                return;
            }
            self->propSettingViewController = &view;
            // Sets the background colour here too, since a scene opened straight on the props has
            // no deck view to do it.
            self->OnDisplayDeckChanged(self->targetDeck());
            view.Init(
                data, selectedSlotIndex,
                [self](std::optional<Prop::PropSlotSetModel> slots,
                       const Prop::PropSettingViewController::AllProps& allProps) {
                    if (self) {
                        self->OnClosePropSettingView(std::move(slots), allProps);
                    }
                },
                checker);
            if (self->deckSettingViewController) {
                self->deckSettingViewController->HideDeckView();
            }
            // The prop view offers no switch to another view, so the button left from the deck
            // view must not stay.
            self->hideExtraFooterButton();
        });
}

// loadPropView refuses while this pointer is set, so clearing it is what allows the props to be
// opened again.
void DeckEditSceneController::destroyPropView() {
    if (propSettingViewController) {
        engine::SceneObject::Destroy(&propSettingViewController->Owner());
        propSettingViewController = nullptr;
    }
}

// The centre button sends the slots even when nothing changed; the left sends nothing.
void DeckEditSceneController::OnClosePropSettingView(
    std::optional<Prop::PropSlotSetModel> slots,
    const std::map<std::int64_t, Zavel::Common::Network::Http::Protocol::Data::PropDetailData>&
        allProps) {
    DeckEditSortController::Instance().SaveSortStatus();
    DeckEditManager::Instance().UpdateVisitTime(SettingViewType::Prop);
    // Done before the slots are looked at, so the prop details gathered by the view are kept even
    // when no slots are sent, and before the redraw in the step below.
    DeckEditSceneUserDataRepository::Instance().UpdateUserCharaCardPropsData(allProps);
    engine::Ref<DeckEditSceneController> self(this);
    // The same way out serves both cases: called directly when there are no slots, or passed on as
    // the request's callback.
    const auto leave = [self] {
        if (!self) {
            return;
        }
        self->redrawAllDecks();
        self->backToPrevious([self] {
            if (self) {
                self->destroyPropView();
            }
        });
    };
    if (!slots) {
        leave();
        return;
    }
    DeckEditSceneHttpManager::SendRequestChangeProps(*slots, leave);
}

// The result is a copy, so ask again after a change instead of keeping it. Deck numbers count from
// 1 and the index from 0: with DisplayDeckNo 3 the deck at index 2 is built. The number must be at
// least 1, as 0 would turn into a huge unsigned index.
DeckModel DeckEditSceneController::targetDeck() const {
    if (deckSettingViewController) {
        return deckSettingViewController->DisplayDeck();
    }
    return BuildDeckModel(static_cast<std::size_t>(displayOption.DisplayDeckNo - 1));
}

void DeckEditSceneController::beforeCloseCharaCardSelectView(
    const std::shared_ptr<CharaCardModel>& card) {
    DeckEditSortController::Instance().SaveSortStatus();
    auto& manager = DeckEditManager::Instance();
    manager.UpdateVisitTime(SettingViewType::CharaCard);
    const DeckModel deck = targetDeck();
    // The chosen card wins, then the card already in the deck, then an empty string. Leaving
    // without a choice from a deck with card X therefore records X. This has to come before the
    // request, while the deck still holds its former card.
    manager.finishData.LastEquippedCharaCardId =
        card ? card->CardId : (deck.CharaCard ? deck.CharaCard->CardId : std::string());
}

void DeckEditSceneController::OnCloseCharaCardSelectView(std::shared_ptr<CharaCardModel> card) {
    beforeCloseCharaCardSelectView(card);
    auto& manager = DeckEditManager::Instance();
    // A null card means the player went back without choosing. Otherwise finishData already
    // carries the chosen id, written by the call above.
    if (displayOption.IsSupportSelectView) {
        // The opener's callbacks leave the scene; the player's decks are not changed.
        if (!card) {
            if (displayOption.OnBackButtonTapped) {
                displayOption.OnBackButtonTapped();
            }
        } else if (displayOption.LoadPreviousScene) {
            displayOption.LoadPreviousScene(manager.finishData);
        }
        return;
    }
    engine::Ref<DeckEditSceneController> self(this);
    // With a null card nothing is sent and the return starts at once, so backing out and deciding
    // share this path.
    changeCharaCard(card, [self] {
        if (!self) {
            return;
        }
        self->redrawAllDecks();
        self->backToPrevious([self] {
            if (self) {
                self->destroyCharaCardView();
            }
        });
    });
}

void DeckEditSceneController::destroyCharaCardView() {
    if (charaCardSettingViewController) {
        engine::SceneObject::Destroy(&charaCardSettingViewController->Owner());
        charaCardSettingViewController = nullptr;
    }
}

// A Decide on the deck's present card is sent as well: the server answers the deck as it is.
void DeckEditSceneController::changeCharaCard(const std::shared_ptr<CharaCardModel>& card,
                                              std::function<void()> onFinish) {
    // No choice, no request, but the continuation must still run or the caller would stay on the
    // view.
    if (!card) {
        onFinish();
        return;
    }
    // The continuation is called without any test here; the lambdas given by this class test the
    // controller themselves.
    DeckEditSceneHttpManager::SendRequestDeckChangeCharaCard(
        targetDeck().DeckNo, card->CardId,
        [onFinish = std::move(onFinish)](const DeckModel&) { onFinish(); });
}

// A scene opened straight on another view has no deck view, and then there is nothing to redraw.
void DeckEditSceneController::redrawAllDecks() {
    if (deckSettingViewController) {
        deckSettingViewController->RedrawAll();
    }
}

void DeckEditSceneController::backToPrevious(std::function<void()> removeView) {
    // Decided by the view the scene was opened with, not by the one showing now.
    const bool fullEditor = displayOption.DefaultView == SettingViewType::Deck;
    if (!fullEditor) {
        // Raised before the view is removed, so the emptied screen is not seen while the scene is
        // being left.
        blackMask->SetActive(true);
    }
    if (removeView) {
        removeView();
    }
    if (fullEditor) {
        // The deck view already exists in the usual case and comes back without a load. The slot
        // index is not used for it.
        ChangeSettingView(SettingViewType::Deck, 0);
    } else {
        backToPreviousScene();
    }
}

void DeckEditSceneController::backToPreviousScene() {
    auto& repository = DeckEditSceneUserDataRepository::Instance();
    auto& manager = DeckEditManager::Instance();
    const int defaultDeckNo = repository.DeckUser.defaultDeckNo;
    // DeckIndex already counts from 0, so unlike the deck numbers it needs no subtraction.
    const auto lastDeck =
        repository.FindUserDeckByIndex(static_cast<std::size_t>(targetDeck().DeckIndex));
    manager.finishData.LastDisplayDeckNo = lastDeck.deckNo;
    // A copy for the request's callback below, which uses neither the controller nor its members
    // and so still works if the controller has gone.
    const auto option = displayOption;
    // The other views record their visit time when they close; the deck view has no such step, so
    // it is done here.
    if (option.DefaultView == SettingViewType::Deck) {
        manager.UpdateVisitTime(SettingViewType::Deck);
    }
    // These two entries leave the default deck as it is and send nothing. The stored card is that
    // of the default deck, not of the one edited: defaultDeckNo 2 reads index 1. An entry by
    // CharaCard does not stop here and goes on to the request below.
    if (option.DefaultView == SettingViewType::SceneCard ||
        option.DefaultView == SettingViewType::Prop) {
        SavePrefs::Set(SaveKey::MainDeckCharaCardId,
                       repository.FindUserDeckByIndex(static_cast<std::size_t>(defaultDeckNo - 1))
                           .charaCardId);
        if (option.LoadPreviousScene) {
            option.LoadPreviousScene(manager.finishData);
        }
        return;
    }
    // Leaving the full editor makes the deck on display the default.
    HttpManager::SendRequest<Protocol::DeckEditDeckChangeDefaultRequestData,
                             Protocol::DeckEditDeckChangeDefaultResponseData>(
        {lastDeck.deckNo},
        [option, lastDeck](const Protocol::DeckEditDeckChangeDefaultResponseData& response) {
            auto& repository = DeckEditSceneUserDataRepository::Instance();
            // The answer may come without changed data, and the repository is then left as it is.
            if (response.updated) {
                repository.UpdateDeckUserData(*response.updated);
            }
            // lastDeck was copied before the request, so this is the card the deck held on
            // leaving.
            SavePrefs::Set(SaveKey::MainDeckCharaCardId, lastDeck.charaCardId);
            auto& manager = DeckEditManager::Instance();
            // Written only after the server has answered, and before the opener is handed
            // finishData, so that it sees the new default.
            manager.finishData.DefaultDeckNo = lastDeck.deckNo;
            if (option.LoadPreviousScene) {
                option.LoadPreviousScene(manager.finishData);
            }
        });
}

}  // namespace Zavel::Scenes::DeckEdit
