#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
constexpr int kColumns = 3;
constexpr float kCellGap = 10;
}  // namespace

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
    const engine::Vec2 origin = engine::RectTransform::Of(cellObject).AnchoredPosition();
    const engine::Vec2 size = engine::RectTransform::Of(cellObject).Size();
    engine::Ref<CharaCardSettingViewController> self(this);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(cellObject, cellObject.Parent());
        made->SetActive(true);
        const auto column = static_cast<float>(static_cast<int>(i) % kColumns);
        const auto row = static_cast<float>(static_cast<int>(i) / kColumns);
        engine::RectTransform::Of(*made).SetAnchoredPosition(
            {origin.x + column * (size.x + kCellGap), origin.y - row * (size.y + kCellGap)});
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
