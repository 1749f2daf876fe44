#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/DeckEditGrid.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortDialog.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

void CharaCardSettingViewController::Init(const std::string& equippedCardId, CloseAction close) {
    onClose = std::move(close);
    for (const auto& [id, data] : DeckEditSceneUserDataRepository::Instance().CharaCards) {
        auto model = CharaCardModelFactory::Instance().CreateCharaCardModel(id);
        model->ChangeEquipState(id == equippedCardId);
        if (model->IsEquipped) {
            chosen = model;
        }
        cards.push_back(std::move(model));
    }
    sortCards();

    lastVisit = DeckEditManager::Instance().GetVisitTime(SettingViewType::CharaCard);
    engine::SceneObject& cellObject = cellTemplate->Owner();
    cellObject.SetActive(false);
    engine::Ref<CharaCardSettingViewController> self(this);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* made = PlaceGridCell(cellObject, i);
        auto* cell = made->GetComponent<UICharaCardCell>();
        cell->button->SetOnClickAction([self, i] {
            if (self) {
                self->choose(i);
            }
        });
        SetDetailLongPress(*cell->button, [self, i] {
            if (self) {
                Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*self->cards[i]->Data,
                                                                        true);
            }
        });
        cells.emplace_back(cell);
    }
    charaDetailPanelController->InitWith(this);
    charaDetailPanelController->Redraw(chosen);
    equippedCardButton->SetOnClickAction([self] {
        if (self && self->chosen) {
            Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*self->chosen->Data, false);
        }
    });
    SetDetailLongPress(*equippedCardButton, [self] {
        if (self && self->chosen) {
            Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*self->chosen->Data, true);
        }
    });
    redrawCells();
    auto& sorting = DeckEditSortController::Instance();
    sortPanel->InitWith(
        [self] {
            if (self) {
                self->onSortButtonTapped();
            }
        },
        [self] {
            if (self) {
                DeckEditSortController::Instance().SwitchOrder(SettingViewType::CharaCard);
                self->sortAndRedraw();
            }
        },
        sorting.GetDeckEditSortState(SettingViewType::CharaCard));
    decideButton->SetOnClickAction([self] {
        if (!self || !self->onClose) {
            return;
        }
        if (self->chosen) {
            Scenes::Common::Voice::VoiceManager::Instance().LoadAndPlayVoice(
                self->chosen->CardId,
                Scenes::Common::Voice::VoiceManager::CharaCardVoiceType::cardselect, nullptr);
        }
        self->onClose(self->chosen);
    });
    backButton->SetOnClickAction([self] {
        if (self && self->onClose) {
            self->onClose(nullptr);
        }
    });
}

void CharaCardSettingViewController::sortCards() {
    const DeckEditSortState& state =
        DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::CharaCard);
    std::stable_sort(cards.begin(), cards.end(), [&state](const auto& a, const auto& b) {
        return a->CompareTo(*b, state.SortKey, state.IsDescending) < 0;
    });
}

void CharaCardSettingViewController::redrawCells() {
    for (std::size_t i = 0; i < cells.size() && i < cards.size(); ++i) {
        if (!cells[i]) {
            continue;
        }
        const auto& registered = cards[i]->UserInfo().registered;
        cells[i]->Redraw(*cards[i], registered && *registered > lastVisit);
        cells[i]->SetChosen(cards[i] == chosen);
    }
}

void CharaCardSettingViewController::sortAndRedraw() {
    sortCards();
    redrawCells();
    sortPanel->SetSortButtonText(
        DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::CharaCard));
}

// The dialog is made on the first tap and shown again on later ones.
void CharaCardSettingViewController::onSortButtonTapped() {
    if (sortDialog) {
        sortDialog->Show();
        return;
    }
    engine::Ref<CharaCardSettingViewController> self(this);
    sortDialog = DeckEditSortDialog::CreateSortDialog(SettingViewType::CharaCard, nullptr, [self] {
        if (self) {
            self->sortAndRedraw();
        }
    });
}

void CharaCardSettingViewController::choose(std::size_t index) {
    if (chosen && chosen->CardId == cards[index]->CardId) {
        Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*chosen->Data, true);
        return;
    }
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::SoundCueName::zvl_se_menu_scene_set);
    chosen = cards[index];
    charaDetailPanelController->Redraw(chosen);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) {
            cells[i]->SetChosen(i == index);
        }
    }
}

void CharaCardSettingViewController::OnCharaCardDataUpdateComplete(
    std::shared_ptr<CharaCardModel> updated) {
    const auto at = std::find_if(cards.begin(), cards.end(), [&updated](const auto& card) {
        return card->CardId == updated->CardId;
    });
    if (at != cards.end()) {
        updated->ChangeEquipState((*at)->IsEquipped);
        *at = updated;
    }
    chosen = std::move(updated);
    charaDetailPanelController->Redraw(chosen);
    redrawCells();
}

void CharaCardSettingViewController::OnCloned(const engine::CloneMap& map) {
    cellTemplate = map.Remap(cellTemplate);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
    sortPanel = map.Remap(sortPanel);
    equippedCardButton = map.Remap(equippedCardButton);
    charaDetailPanelController = map.Remap(charaDetailPanelController);
}

}  // namespace Zavel::Scenes::DeckEdit
