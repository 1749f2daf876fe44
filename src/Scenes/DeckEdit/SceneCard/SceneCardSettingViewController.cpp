#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/DeckEdit/DeckEditGrid.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardRankUpController.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::Dialog::SystemDialog;
}  // namespace

void SceneCardSettingViewController::Init(const SceneCardSlotSet& deckSlots, int selected,
                                          CloseAction close) {
    onClose = std::move(close);
    displaySlot = deckSlots.Clone();
    displaySlot->ChangeSelected(selected);
    const bool canSelect = selected >= 0 && selected < displaySlot->SlotCount() &&
                           displaySlot->GetSlotAt(selected).IsUnlocked;
    selectedSlotIndex = canSelect ? selected : -1;
    rarityFilter = SceneCardFilteredRaritySaveData::Load(RarityCount);
    for (const auto& [id, data] :
         DeckEditSceneUserDataRepository::Instance().GetAllSceneCardDetailData()) {
        allSceneCards[id] = SceneCardModel::Create(data);
    }
    // The deck's models may predate a rank-up: the slots show the repository's cards.
    // A locked slot keeps what it holds.
    for (int i = 0; i < displaySlot->SlotCount(); ++i) {
        SceneCardSlotModel& slot = displaySlot->GetSlotAt(i);
        const auto held =
            slot.Content ? allSceneCards.find(slot.Content->CardId) : allSceneCards.end();
        if (slot.IsUnlocked && !slot.IsEmpty && held != allSceneCards.end()) {
            slot.SetCard(held->second);
        }
    }
    markEquipped();
    // Only a player without scene cards sees the empty text, not a filter that hides them all.
    emptyObject->SetActive(allSceneCards.empty());
    cellTemplate->Owner().SetActive(false);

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
        });
    for (std::size_t i = 0; i < rarityButtons.size(); ++i) {
        const int rarity = static_cast<int>(i) + 1;
        rarityButtons[i]->SetOnClickAction([self, rarity] {
            if (self) {
                self->onRarityTapped(rarity);
            }
        });
    }
    decideButton->SetOnClickAction([self] {
        if (self) {
            self->close(self->displaySlot->Clone());
        }
    });
    backButton->SetOnClickAction([self] {
        if (self) {
            self->close(std::nullopt);
        }
    });
    rebuildList();
}

void SceneCardSettingViewController::onSlotTapped(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (!slot.IsUnlocked) {
        SystemDialog::CreateOkDialog(slot.UnlockConditionText.c_str(), nullptr);
        return;
    }
    if (slotIndex == selectedSlotIndex) {
        return;
    }
    selectedSlotIndex = slotIndex;
    displaySlot->ChangeSelected(slotIndex);
    redrawSlots();
}

void SceneCardSettingViewController::onCardTapped(const std::string& cardId) {
    const auto& card = allSceneCards.at(cardId);
    // A card in a slot stays there until it is removed.
    if (card->IsEquipped || cardId == selectedCardIdInList) {
        return;
    }
    if (selectedSlotIndex < 0) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_deckEfid_msg_slotNotSelected_scene",
                                                        nullptr);
        return;
    }
    setCardToSlot(cardId, selectedSlotIndex);
}

void SceneCardSettingViewController::onSlotLongPressed(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (!slot.IsEmpty && slot.Content) {
        Scenes::Common::SceneCard::SceneCardDetailPopup::Create(*slot.Content->Data, true);
    }
}

void SceneCardSettingViewController::setCardToSlot(const std::string& cardId, int slotIndex) {
    selectedCardIdInList = cardId;
    displaySlot->GetSlotAt(slotIndex).SetCard(allSceneCards.at(cardId));
    for (auto& [id, model] : allSceneCards) {
        model->ChangeSelected(id == cardId);
    }
    markEquipped();
    redrawSlots();
    rebuildList();
}

void SceneCardSettingViewController::onRemoveTapped(int slotIndex) {
    const SceneCardSlotModel& slot = displaySlot->GetSlotAt(slotIndex);
    if (slot.IsEmpty) {
        return;
    }
    if (slot.Content->CardId == selectedCardIdInList) {
        selectedCardIdInList.clear();
    }
    displaySlot->RemoveCardAt(slotIndex);
    markEquipped();
    redrawSlots();
    rebuildList();
}

void SceneCardSettingViewController::onRarityTapped(int rarity) {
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
    const auto old = allSceneCards.find(updated->CardId);
    if (old != allSceneCards.end()) {
        updated->ChangeSelected(old->second->IsSelected);
    }
    allSceneCards[updated->CardId] = updated;
    if (displaySlot->HasContent(*updated)) {
        displaySlot->UpdateContent(updated);
    }
    markEquipped();
    redrawSlots();
    redrawList();
}

void SceneCardSettingViewController::markEquipped() {
    for (auto& [id, model] : allSceneCards) {
        model->ChangeEquipState(displaySlot->HasContent(*model));
    }
}

void SceneCardSettingViewController::redrawSlots() {
    slotPanel->Redraw(*displaySlot);
}

void SceneCardSettingViewController::rebuildList() {
    for (std::size_t i = 0; i < rarityButtons.size(); ++i) {
        rarityButtons[i]->Owner().GetComponent<engine::Image>()->SetColor(
            rarityFilter.Shows(static_cast<int>(i) + 1) ? DeckEditLook::PagerOn
                                                        : DeckEditLook::PagerOff);
    }
    std::vector<std::shared_ptr<SceneCardModel>> shown;
    for (const auto& [id, model] : allSceneCards) {
        if (rarityFilter.Shows(model->Data->rarity)) {
            shown.push_back(model);
        }
    }
    // Newest first, as the sort state starts.
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b, true) < 0; });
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
        cell->Redraw(*shown[i]);
        const std::string id = shown[i]->CardId;
        cell->button->SetOnClickAction([self, id] {
            if (self) {
                self->onCardTapped(id);
            }
        });
        SetDetailLongPress(*cell->button, [self, id] {
            if (self) {
                Scenes::Common::SceneCard::SceneCardDetailPopup::Create(
                    *self->allSceneCards.at(id)->Data, true);
            }
        });
        displayedIds.push_back(id);
        cells.emplace_back(cell);
    }
}

void SceneCardSettingViewController::redrawList() {
    for (std::size_t i = 0; i < cells.size() && i < displayedIds.size(); ++i) {
        if (cells[i]) {
            cells[i]->Redraw(*allSceneCards.at(displayedIds[i]));
        }
    }
}

void SceneCardSettingViewController::close(std::optional<SceneCardSlotSet> slots) {
    rarityFilter.Save();
    if (onClose) {
        onClose(std::move(slots));
    }
}

void SceneCardSettingViewController::OnCloned(const engine::CloneMap& map) {
    slotPanel = map.Remap(slotPanel);
    for (auto& button : rarityButtons) {
        button = map.Remap(button);
    }
    cellTemplate = map.Remap(cellTemplate);
    emptyObject = map.Remap(emptyObject);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::DeckEdit
