#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/DeckEditGrid.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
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
    // Newest first: the cards the player has just drawn lead the grid.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
        return a->CompareTo(*b, DeckEditSortKey::AcquiredTime, true) < 0;
    });

    const auto lastVisit = DeckEditManager::Instance().GetVisitTime(SettingViewType::CharaCard);
    engine::SceneObject& cellObject = cellTemplate->Owner();
    cellObject.SetActive(false);
    engine::Ref<CharaCardSettingViewController> self(this);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* made = PlaceGridCell(cellObject, i);
        auto* cell = made->GetComponent<UICharaCardCell>();
        const auto& registered = cards[i]->UserInfo().registered;
        cell->Redraw(*cards[i], registered && *registered > lastVisit);
        cell->SetChosen(cards[i] == chosen);
        cell->button->SetOnClickAction([self, i] {
            if (self) {
                self->choose(i);
            }
        });
        cells.emplace_back(cell);
    }
    decideButton->SetOnClickAction([self] {
        if (self && self->onClose) {
            self->onClose(self->chosen);
        }
    });
    backButton->SetOnClickAction([self] {
        if (self && self->onClose) {
            self->onClose(nullptr);
        }
    });
}

void CharaCardSettingViewController::choose(std::size_t index) {
    chosen = cards[index];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) {
            cells[i]->SetChosen(i == index);
        }
    }
}

void CharaCardSettingViewController::OnCloned(const engine::CloneMap& map) {
    cellTemplate = map.Remap(cellTemplate);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::DeckEdit
