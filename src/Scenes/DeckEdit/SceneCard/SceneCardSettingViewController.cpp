/*
 * Runs the scene-card screen from two pieces of state: a private clone of the deck's slots, and a
 * map from card id to the model the list shows. Taps change one of them, then markEquipped,
 * redrawSlots and redrawList bring the flags and the drawing back into line. A new filter or sort
 * goes through rebuildList instead, which makes the cells anew. Rank and favourite answers arrive
 * later as new models and replace the old ones by card id. Both ways out end in close, which
 * passes the slots or nothing to the caller.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/DeckEdit/DeckEditGrid.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardRankUpController.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::SoundManager;
using SceneCardDetailPopupOfView = Scenes::Common::SceneCard::SceneCardDetailPopup;

void playSceneCardTapCue() {
    SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
}

}  // namespace

// Has to run before any handler or DisplaySlot(), since they read displaySlot without testing that
// it holds a value. The slots get their final cards before markEquipped compares every card with
// them.
void SceneCardSettingViewController::Init(const SceneCardSlotSet& deckSlots, int selected,
                                          CloseAction close,
                                          Zavel::Common::Utility::LoadChecker* checker) {
    onClose = std::move(close);
    displaySlot = deckSlots.Clone();
    displaySlot->ChangeSelected(selected);
    // The range test comes first because GetSlotAt throws outside the set. With two slots, 0 or 1
    // is kept if that slot is unlocked; -1, 2 or a locked slot all end as -1, the same outcome
    // ChangeSelected gives on the slots themselves.
    const bool canSelect = selected >= 0 && selected < displaySlot->SlotCount() &&
                           displaySlot->GetSlotAt(selected).IsUnlocked;
    selectedSlotIndex = canSelect ? selected : -1;
    rarityFilter = SceneCardFilteredRaritySaveData::Load(RarityCount);
    lastVisit = DeckEditManager::Instance().GetVisitTime(SettingViewType::SceneCard);
    for (const auto& [id, data] :
         DeckEditSceneUserDataRepository::Instance().GetAllSceneCardDetailData()) {
        allSceneCards[id] = SceneCardModel::Create(data);
    }
    // The deck's models may predate a rank-up: the slots show the repository's cards.
    // A locked slot keeps what it holds.
    for (int i = 0; i < displaySlot->SlotCount(); ++i) {
        SceneCardSlotModel& slot = displaySlot->GetSlotAt(i);
        // The search goes by card id because the slot's model and the one just made for the list
        // are different objects. A card that is not in the map gives end(), and the slot then
        // keeps the deck's model.
        const auto held =
            slot.Content ? allSceneCards.find(slot.Content->CardId) : allSceneCards.end();
        if (slot.IsUnlocked && !slot.IsEmpty && held != allSceneCards.end()) {
            // From here the slot and the list share one model, so a flag set through either is
            // seen by both.
            slot.SetCard(held->second);
        }
    }
    markEquipped();
    // Only a player without scene cards sees the empty text, not a filter that hides them all.
    emptyObject->SetActive(allSceneCards.empty());
    // The template only serves as the source of the cells rebuildList places, so it is hidden
    // itself.
    cellTemplate->Owner().SetActive(false);

    // Every callback below keeps this Ref and tests it before touching the view, as a callback may
    // be called after the view is gone.
    engine::Ref<SceneCardSettingViewController> self(this);
    slotPanel->InitWith(
        *displaySlot,
        [self](int index) {
            if (self) {
                self->onSlotTapped(index);
            }
        },
        [self](int index) {
            if (self) {
                self->onSlotLongPressed(index);
            }
        },
        [self](int index) {
            if (self) {
                self->onRemoveTapped(index);
            }
        },
        [self](int index) {
            if (self) {
                self->onRaiseTapped(index);
            }
        },
        checker);
    for (std::size_t i = 0; i < rarityButtons.size(); ++i) {
        // Rarities count from 1 and the buttons from 0: button 0 switches rarity 1 and button 4
        // rarity 5. The value is captured by copy, so each button keeps its own.
        const int rarity = static_cast<int>(i) + 1;
        rarityButtons[i]->SetOnClickAction([self, rarity] {
            if (self) {
                self->onRarityTapped(rarity);
            }
        });
    }
    sortPanel->InitForView(SettingViewType::SceneCard, [self] {
        if (self) {
            self->rebuildList();
        }
    });
    decideButton->SetOnClickAction([self] {
        if (self) {
            // The caller gets another clone, in which no slot is selected, because copying a slot
            // leaves its selection out.
            self->close(self->displaySlot->Clone());
        }
    });
    backButton->SetOnClickAction([self] {
        if (self) {
            self->close(std::nullopt);
        }
    });
    rebuildList(checker);
}

void SceneCardSettingViewController::onSlotTapped(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (!slot.IsUnlocked) {
        // The selection stays as it was, so a card tapped next still goes to the slot chosen
        // before.
        slot.OpenUnlockConditionDialog();
        return;
    }
    // The selected slot tapped again shows its card, quietly: the tap made its own sound.
    if (slotIndex == selectedSlotIndex) {
        if (!slot.IsEmpty && slot.Content) {
            SceneCardDetailPopupOfView::Create(*slot.Content->Data, false);
        }
        return;
    }
    // The selection is kept twice, as the index used when a card is tapped and as the flag on each
    // slot used for drawing; both have to change together.
    selectedSlotIndex = slotIndex;
    displaySlot->ChangeSelected(slotIndex);
    redrawSlots();
}

void SceneCardSettingViewController::onCardTapped(const std::string& cardId) {
    // The lookup throws for an unknown id, but the ids come from cells made out of this same map,
    // and entries are replaced, never erased.
    const auto& card = allSceneCards.at(cardId);
    // A card in a slot stays there until it is removed; a tap shows it.
    if (card->IsEquipped || cardId == selectedCardIdInList) {
        SceneCardDetailPopupOfView::Create(*card->Data, true);
        return;
    }
    // Only Init can leave the index at -1; after one tap on an unlocked slot there is always a
    // selected slot.
    if (selectedSlotIndex < 0) {
        onCardNotSlottedWithoutSlot();
        return;
    }
    setCardToSlot(cardId, selectedSlotIndex);
}

// With a slot open the player is asked to choose it; with both locked, slot 1's condition says
// when one opens.
void SceneCardSettingViewController::onCardNotSlottedWithoutSlot() {
    playSceneCardTapCue();
    for (int i = 0; i < displaySlot->SlotCount(); ++i) {
        if (displaySlot->GetSlotAt(i).IsUnlocked) {
            SystemDialog::CreateOkDialogFromMessageMasterId("G_deckEfid_msg_slotNotSelected_scene",
                                                            nullptr);
            return;
        }
    }
    displaySlot->GetSlotAt(0).OpenUnlockConditionDialog();
}

void SceneCardSettingViewController::onSlotLongPressed(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (!slot.IsEmpty && slot.Content) {
        SceneCardDetailPopupOfView::Create(*slot.Content->Data, true);
    }
}

// Expects a card that no slot holds: onCardTapped sends slotted cards to the popup, which keeps
// one card from filling both slots. A card already in the target slot is simply replaced.
void SceneCardSettingViewController::setCardToSlot(const std::string& cardId, int slotIndex) {
    selectedCardIdInList = cardId;
    displaySlot->GetSlotAt(slotIndex).SetCard(allSceneCards.at(cardId));
    SoundManager::Instance()->PlaySe(Zavel::Common::Sounds::SoundCueName::zvl_se_menu_scene_set);
    // At most one card in the list is selected, so the pass also clears the mark of the card
    // chosen before.
    for (auto& [id, model] : allSceneCards) {
        model->ChangeSelected(id == cardId);
    }
    // SetCard marks only the incoming card. If B replaces A in a slot, A still counts as equipped
    // until this pass clears it, and a tap on A would open its popup instead of slotting it.
    markEquipped();
    redrawSlots();
    redrawList();
}

void SceneCardSettingViewController::onRemoveTapped(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (slot.IsEmpty) {
        return;
    }
    // Compared before the removal, because slot refers to the live slot and its Content is
    // replaced by RemoveCardAt. With the id cleared, the next tap on this card can slot it again.
    if (slot.Content->CardId == selectedCardIdInList) {
        selectedCardIdInList.clear();
    }
    displaySlot->RemoveCardAt(slotIndex);
    markEquipped();
    redrawSlots();
    redrawList();
}

void SceneCardSettingViewController::onRarityTapped(int rarity) {
    // A different filter changes which cards have cells, so redrawing the present cells would not
    // be enough.
    if (rarityFilter.Switch(rarity)) {
        rebuildList();
    }
}

void SceneCardSettingViewController::onRaiseTapped(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (!slot.IsUnlocked || slot.IsEmpty || !slot.Content) {
        return;
    }
    engine::Ref<SceneCardSettingViewController> self(this);
    // The member keeps the flow's controller alive after this handler returns. It becomes null
    // when the card is already at its highest rank, and the next raise replaces it.
    rankUp = SceneCardRankUpController::StartRankUpFlow(
        slot.Content, [self](std::shared_ptr<SceneCardModel> updated) {
            if (self) {
                self->onSceneCardUpdateComplete(std::move(updated));
            }
        });
}

// The slot and the list show the new rank; the list keeps its order until the next sort.
void SceneCardSettingViewController::onSceneCardUpdateComplete(
    std::shared_ptr<SceneCardModel> updated) {
    // The new model has not been through rebuildList, which is where the other models get the
    // current sort key.
    updated->SetSortKey(DeckEditSortController::Instance()
                            .GetDeckEditSortState(SettingViewType::SceneCard)
                            .SortKey);
    const auto old = allSceneCards.find(updated->CardId);
    if (old != allSceneCards.end()) {
        updated->ChangeSelected(old->second->IsSelected);
    }
    allSceneCards[updated->CardId] = updated;
    // UpdateContent throws when no slot holds the card, and the player may have changed the slots
    // by the time the answer comes.
    if (displaySlot->HasContent(*updated)) {
        displaySlot->UpdateContent(updated);
    }
    markEquipped();
    redrawSlots();
    redrawList();
}

// Works out every flag afresh from the slots, so it must follow each slot change and come before
// redrawList. Cards are matched by id, which still holds when a slot and the list have different
// model objects for one card, as after a favourite change.
void SceneCardSettingViewController::markEquipped() {
    for (auto& [id, model] : allSceneCards) {
        model->ChangeEquipState(displaySlot->HasContent(*model));
    }
}

void SceneCardSettingViewController::redrawSlots() {
    slotPanel->Redraw(*displaySlot);
}

// Filters, sorts and makes one cell per shown card. This is the only place where the order
// changes; redrawList merely refreshes the cells that exist.
void SceneCardSettingViewController::rebuildList(Zavel::Common::Utility::LoadChecker* checker) {
    for (std::size_t i = 0; i < rarityButtons.size(); ++i) {
        rarityButtons[i]->Owner().GetComponent<engine::Image>()->SetColor(
            rarityFilter.Shows(static_cast<int>(i) + 1) ? DeckEditLook::PagerOn
                                                        : DeckEditLook::PagerOff);
    }
    const DeckEditSortState& state =
        DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::SceneCard);
    std::vector<std::shared_ptr<SceneCardModel>> shown;
    for (const auto& [id, model] : allSceneCards) {
        // Set on hidden cards too, and before the sort, so that all compared models carry the same
        // key.
        model->SetSortKey(state.SortKey);
        if (rarityFilter.Shows(model->Data->rarity)) {
            shown.push_back(model);
        }
    }
    // The comparator's last key leaves no ties between two cards.
    std::sort(shown.begin(), shown.end(), [&state](const auto& a, const auto& b) {
        return a->CompareTo(*b, state.IsDescending) < 0;
    });
    sortPanel->SetSortButtonText(state);
    // displayedIds and cells are emptied and refilled together, since redrawList pairs them by
    // index.
    displayedIds.clear();
    for (auto& cell : cells) {
        if (cell) {
            engine::SceneObject::Destroy(&cell->Owner());
        }
    }
    cells.clear();
    engine::Ref<SceneCardSettingViewController> self(this);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::SceneObject* made = PlaceGridCell(cellTemplate->Owner(), i);
        auto* cell = made->GetComponent<UISceneCardCell>();
        // The callbacks keep the id, not the model, and look the card up when called. A cell
        // therefore opens the newest model after a rank-up or favourite change without being made
        // again.
        const std::string id = shown[i]->CardId;
        cell->button->SetOnClickAction([self, id] {
            if (self) {
                self->onCardTapped(id);
            }
        });
        SetDetailLongPress(*cell->button, [self, id] {
            if (self) {
                SceneCardDetailPopupOfView::Create(*self->allSceneCards.at(id)->Data, true);
            }
        });
        cell->favoriteButton->SetOnClickAction([self, id] {
            if (self) {
                self->onFavoriteTapped(id);
            }
        });
        displayedIds.push_back(id);
        cells.emplace_back(cell);
    }
    redrawList(checker);
}

// The mark is the server's: the cell shows the card's state until the answer's new model comes.
// A second tap on a card waits for the first one's answer.
void SceneCardSettingViewController::onFavoriteTapped(const std::string& cardId) {
    if (std::find(favoritePending.begin(), favoritePending.end(), cardId) !=
        favoritePending.end()) {
        return;
    }
    favoritePending.push_back(cardId);
    engine::Ref<SceneCardSettingViewController> self(this);
    // Also passed alone as the last argument, where no new model comes, so that the card does not
    // stay pending and can be tapped again.
    const auto settle = [self, cardId] {
        if (self) {
            auto& pending = self->favoritePending;
            pending.erase(std::remove(pending.begin(), pending.end(), cardId), pending.end());
        }
    };
    DeckEditSceneHttpManager::SendRequestSceneCardChangeFavorite(
        cardId, !allSceneCards.at(cardId)->UserData().isFavorite,
        [self, settle](std::shared_ptr<SceneCardModel> updated) {
            settle();
            if (self) {
                self->onFavoriteChanged(std::move(updated));
            }
        },
        settle);
}

// The new model takes the old one's place and marks; a slot keeps the model it holds. The list
// keeps its order until the next sort.
void SceneCardSettingViewController::onFavoriteChanged(std::shared_ptr<SceneCardModel> updated) {
    const auto old = allSceneCards.find(updated->CardId);
    if (old == allSceneCards.end()) {
        return;
    }
    // The marks are read while the old model is still in the map; the assignment further down
    // replaces it.
    updated->ChangeEquipState(old->second->IsEquipped);
    updated->ChangeSelected(old->second->IsSelected);
    updated->SetSortKey(DeckEditSortController::Instance()
                            .GetDeckEditSortState(SettingViewType::SceneCard)
                            .SortKey);
    old->second = std::move(updated);
    redrawList();
}

void SceneCardSettingViewController::redrawList(Zavel::Common::Utility::LoadChecker* checker) {
    for (std::size_t i = 0; i < cells.size() && i < displayedIds.size(); ++i) {
        if (cells[i]) {
            const SceneCardModel& card = *allSceneCards.at(displayedIds[i]);
            // A card counts as new only if it was registered strictly after the last visit; one
            // without a registration time never does.
            const auto& got = card.UserData().registdt;
            cells[i]->Redraw(card, got && *got > lastVisit, checker);
        }
    }
}

// The filter is saved on Decide and on back alike, so leaving without the slot edits still keeps
// it. The callback comes last, when the view has nothing left to do.
void SceneCardSettingViewController::close(std::optional<SceneCardSlotSet> slots) {
    rarityFilter.Save();
    sortPanel->DestroySortDialog();
    if (onClose) {
        onClose(std::move(slots));
    }
}

// Points the template's references at the clone's own objects. The cards, slots and cells need no
// remapping, as Init fills them.
void SceneCardSettingViewController::OnCloned(const engine::CloneMap& map) {
    slotPanel = map.Remap(slotPanel);
    for (auto& button : rarityButtons) {
        button = map.Remap(button);
    }
    cellTemplate = map.Remap(cellTemplate);
    sortPanel = map.Remap(sortPanel);
    emptyObject = map.Remap(emptyObject);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::DeckEdit
