/*
 * Runs the deck view: one panel per deck in a paged scroll, with arrows, a pager and the dialogs
 * opened from a panel. Init must come first, as it builds the cached models and panels that the
 * other methods read. Every change of the displayed deck goes through changeDisplayDeck, which
 * updates displayKey and displayDeck and tells the delegate. Taps and long presses then act on
 * displayDeck, while redraw brings the panels and pager in line with the cache.
 */
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"

#include <stdexcept>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckSettingView/IDeckSettingViewControllerDelegate.h"
#include "Scenes/DeckEdit/DeckSettingView/UIDeckPanel.h"
#include "Scenes/DeckEdit/DeckSettingView/UIPager.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/utf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::UIComponents::UIPageScrollRect;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

}  // namespace

void DeckSettingViewController::Init(int displayDeckNo,
                                     IDeckSettingViewControllerDelegate* viewControllerDelegate) {
    // Set before anything else because changeDisplayDeck, further down, already calls the
    // delegate.
    delegator = viewControllerDelegate;
    engine::Ref<DeckSettingViewController> self(this);
    // The template itself stays inactive and only serves as the source of the clones, each of
    // which is switched on after it is made.
    deckPanelTemplate->Owner().SetActive(false);
    engine::SceneObject* parent = deckPanelTemplate->Owner().Parent();
    std::vector<engine::RectTransform*> pages;
    const Prop::PropUserModel propUser = currentPropUser();
    for (int i = 0; i < maxDeckCount; ++i) {
        const DeckModel& deck = refreshDeckCacheAt(i);
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(deckPanelTemplate->Owner(), parent);
        made->SetActive(true);
        auto* panel = made->GetComponent<UIDeckPanel>();
        // The callbacks hold a checked reference instead of a bare `this`, so one that fires after
        // the controller is gone does nothing.
        panel->InitWith(
            [self] {
                if (self) {
                    self->delegator->ChangeSettingView(SettingViewType::CharaCard, 0);
                }
            },
            [self] {
                if (self) {
                    self->onCardLongPressed();
                }
            },
            [self] {
                if (self) {
                    self->openNameInput();
                }
            },
            deck,
            [self](int slot) {
                if (self) {
                    self->onSceneCardSlotTapped(slot);
                }
            },
            [self](int slot) {
                if (self) {
                    self->onSceneCardSlotLongPressed(slot);
                }
            },
            this, this);
        panel->Redraw(deck, propUser);
        deckPanels.emplace_back(panel);
        pages.push_back(&engine::RectTransform::Of(*made));
    }
    // Has to run before the scroll is set up, which starts at displayKey.Index. A bad deck number
    // is corrected on the way: 0 becomes index -1, which DeckKey replaces by 0. The loop has just
    // filled the cache, so nothing is rebuilt.
    changeDisplayDeck(displayDeckNo - 1, true);
    deckPageScrollRect->SetScrollItemList(
        pages, engine::RectTransform::Of(deckPanelTemplate->Owner()).Size().x, displayKey.Index);
    deckPageScrollRect->SetOnChangePageAction([self](int page, UIPageScrollRect::ScrollDirection) {
        if (self) {
            self->onPageChanged(page);
        }
    });
    leftDeckButton->SetOnClickAction([self] {
        if (self) {
            self->slide(static_cast<int>(UIPageScrollRect::ScrollDirection::Left));
        }
    });
    rightDeckButton->SetOnClickAction([self] {
        if (self) {
            self->slide(static_cast<int>(UIPageScrollRect::ScrollDirection::Right));
        }
    });
    pager->OnPageSelected(displayKey.Number);
}

// The updated card is not looked at. All decks are rebuilt from the repository instead, which
// covers whichever of them use it.
void DeckSettingViewController::OnCharaCardDataUpdateComplete(std::shared_ptr<CharaCardModel>) {
    RedrawAll();
}

void DeckSettingViewController::ShowDeckView() {
    // Rebuilds the displayed deck before it becomes visible, so changes made in another view are
    // already drawn. The other panels are redrawn from their cached models.
    redraw(displayKey.Index, false);
    deckContent->SetAlpha(1);
    touchStopper->SetActive(false);
}

// The content is made transparent, not deactivated, and touchStopper is active exactly while it is
// hidden.
void DeckSettingViewController::HideDeckView() {
    deckContent->SetAlpha(0);
    touchStopper->SetActive(true);
}

void DeckSettingViewController::RedrawAll() {
    for (int i = 0; i < maxDeckCount; ++i) {
        refreshDeckCacheAt(i);
    }
    // The loop has refreshed every entry, so the cache is used here to avoid building the
    // displayed deck twice.
    redraw(displayKey.Index, true);
}

// The reference points into the cache, and a later refresh of the same index replaces the model
// behind it.
const DeckModel& DeckSettingViewController::refreshDeckCacheAt(int deckIndex) {
    deckCache.insert_or_assign(deckIndex, BuildDeckModel(static_cast<std::size_t>(deckIndex)));
    return deckCache.at(deckIndex);
}

void DeckSettingViewController::changeDisplayDeck(int deckIndex, bool byUseCache) {
    // From here on the returned index counts, not the argument: asking for 7 shows deck index 0.
    const int index = displayKey.ChangeIndex(deckIndex);
    // Even when the cache is allowed, a missing entry is built, so the lookup below cannot fail.
    if (!byUseCache || !deckCache.contains(index)) {
        refreshDeckCacheAt(index);
    }
    displayDeck = deckCache.at(index);
    delegator->OnDisplayDeckChanged(*displayDeck);
}

// Without the cache only the deck at `deckIndex` is rebuilt, yet all panels are redrawn. That
// relies on Init having cached a model for each panel, since `at` throws on a missing one.
void DeckSettingViewController::redraw(int deckIndex, bool byUseCache) {
    changeDisplayDeck(deckIndex, byUseCache);
    const Prop::PropUserModel propUser = currentPropUser();
    for (std::size_t i = 0; i < deckPanels.size(); ++i) {
        if (deckPanels[i]) {
            deckPanels[i]->Redraw(deckCache.at(static_cast<int>(i)), propUser);
        }
    }
    pager->OnPageSelected(displayDeck->DeckNo);
}

// Pages count from 0 and the pager from 1, so page 2 selects 3. Lowering the flag at the end is
// what lets the arrows work again after a slide, and it stays raised while the delegate is being
// told.
void DeckSettingViewController::onPageChanged(int pageIndex) {
    isStopDeckScroll = true;
    pager->OnPageSelected(pageIndex + 1);
    changeDisplayDeck(pageIndex, true);
    isStopDeckScroll = false;
}

// A second tap while a slide runs is dropped, so two quick taps move one page.
void DeckSettingViewController::slide(int direction) {
    if (isStopDeckScroll) {
        return;
    }
    // Raised before the scroll starts and lowered in onPageChanged, once the new page is reported.
    isStopDeckScroll = true;
    deckPageScrollRect->SlidePage(direction);
}

void DeckSettingViewController::openNameInput() {
    engine::Ref<DeckSettingViewController> self(this);
    textInputDialog = TextInputDialog::CreateFromMessageMasterId(
        "G_system_nameedit_title_001", "G_system_nameedit_dialog_001", displayDeck->DeckName,
        maxDeckNameLength,
        [self](const std::string& name) {
            if (self) {
                self->onNameDecided(name);
            }
        },
        nullptr);
}

void DeckSettingViewController::onNameDecided(const std::string& newName) {
    if (!textInputDialog) {
        throw std::logic_error("textInputDialog not created.");
    }
    // Compared before the other checks, so confirming the current name closes the dialog without a
    // request.
    if (newName == displayDeck->DeckName) {
        engine::SceneObject::Destroy(&textInputDialog->Owner());
        textInputDialog = nullptr;
        return;
    }
    // For an empty or overlong name the input dialog is left in place under the message, so the
    // player can correct the text.
    if (newName.empty()) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_004", nullptr);
        return;
    }
    // Length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (engine::Utf16Length(newName) > maxDeckNameLength) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_003", nullptr);
        return;
    }
    engine::Ref<DeckSettingViewController> self(this);
    // The input dialog closes only when the answer arrives. The model passed to the callback is
    // not used: the redraw skips the cache and builds the displayed deck from the repository
    // again.
    DeckEditSceneHttpManager::SendRequestDeckChangeName(
        displayKey.Number, newName, [self](const DeckModel&) {
            if (!self) {
                return;
            }
            self->redraw(self->displayKey.Index, false);
            if (self->textInputDialog) {
                engine::SceneObject::Destroy(&self->textInputDialog->Owner());
                self->textInputDialog = nullptr;
            }
        });
}

void DeckSettingViewController::onSceneCardSlotTapped(int slotIndex) {
    // The slot index is passed on to the scene card view, so that it knows which slot was tapped.
    // A locked slot explains its unlock condition instead.
    const auto& slot = displayDeck->SceneCardSlotSet.GetSlotAt(slotIndex);
    if (slot.IsUnlocked) {
        delegator->ChangeSettingView(SettingViewType::SceneCard, slotIndex);
        return;
    }
    slot.OpenUnlockConditionDialog();
}

void DeckSettingViewController::onCardLongPressed() {
    // The card is null for a deck that draws empty, and a long press then does nothing.
    if (displayDeck && displayDeck->CharaCard) {
        Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*displayDeck->CharaCard->Data,
                                                                true);
    }
}

// Only an unlocked slot that holds a card has details to show.
void DeckSettingViewController::onSceneCardSlotLongPressed(int slotIndex) {
    const auto& slot = displayDeck->SceneCardSlotSet.GetSlotAt(slotIndex);
    if (slot.IsUnlocked && !slot.IsEmpty && slot.Content) {
        Scenes::Common::SceneCard::SceneCardDetailPopup::Create(*slot.Content->Data, true);
    }
}

// Gives null when the deck has no card, the card has no slot list, or the index is out of range:
// with three slots, 0 to 2 are found and 3 is not. The pointer leads into the card's own data, so
// use it at once and do not keep it.
const Zavel::Common::Network::Http::Protocol::Data::PropSlotData*
DeckSettingViewController::displayedPropSlot(int slotIndex) const {
    const auto& card = displayDeck->CharaCard;
    const auto& info = card ? &card->UserInfo() : nullptr;
    if (!info || !info->propSlotSet || !info->propSlotSet->propSlots || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= info->propSlotSet->propSlots->size()) {
        return nullptr;
    }
    return &(*info->propSlotSet->propSlots)[static_cast<std::size_t>(slotIndex)];
}

// The slot's own lock is checked before the prop function's, so a locked slot always tells its own
// condition. Reading slot 0 further down needs no null check: a slot was found, so the list has at
// least one entry.
void DeckSettingViewController::OnPropSlotTapped(int slotIndex) {
    const auto* found = displayedPropSlot(slotIndex);
    if (!found) {
        return;
    }
    const auto& slot = *found;
    using Zavel::Common::Network::Http::Protocol::Data::PropSlotUnlockState;
    if (slot.slotState == PropSlotUnlockState::locked) {
        SystemDialog::CreateOkDialog(slot.unlockConditionText.c_str(), nullptr);
        return;
    }
    const auto equip = currentPropUser().GetEquipState();
    if (equip.isUnlocked) {
        delegator->ChangeSettingView(SettingViewType::Prop, slotIndex);
        return;
    }
    // The function is locked. An open first slot has no condition of its own, so the
    // function's condition is told, and the first slot's only when the function names none.
    const std::string& condition = equip.unlockConditionText.empty()
                                       ? displayedPropSlot(0)->unlockConditionText
                                       : equip.unlockConditionText;
    SystemDialog::CreateOkDialog(condition.c_str(), nullptr);
}

// Only a slot that holds a prop has details to show.
void DeckSettingViewController::OnPropSlotLongPressed(int slotIndex) {
    const auto* slot = displayedPropSlot(slotIndex);
    if (slot && slot->prop) {
        Scenes::Common::Prop::PropDetailPopup::Create(*slot->prop, true);
    }
}

// Reads the repository on each call, so lock states are current. Without prop data it falls back
// to a default record.
Prop::PropUserModel DeckSettingViewController::currentPropUser() {
    return Prop::PropUserModel(
        DeckEditSceneUserDataRepository::Instance().DeckUser.propUserData.value_or(
            Prop::PropUserModel::PropUserData{}));
}

// Points the copied references at the clone's own parts. Without this, a cloned controller would
// go on driving the original's widgets. The panels and cached decks are not remapped here, as Init
// creates them.
void DeckSettingViewController::OnCloned(const engine::CloneMap& map) {
    deckPanelTemplate = map.Remap(deckPanelTemplate);
    deckContent = map.Remap(deckContent);
    leftDeckButton = map.Remap(leftDeckButton);
    rightDeckButton = map.Remap(rightDeckButton);
    pager = map.Remap(pager);
    deckPageScrollRect = map.Remap(deckPageScrollRect);
    touchStopper = map.Remap(touchStopper);
}

}  // namespace Zavel::Scenes::DeckEdit
