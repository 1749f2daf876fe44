/*
 * Lets the player choose a card from a sorted grid. Init makes a model for every card in the
 * repository, sorts them, draws the chosen one in the detail panel and starts showGrid, which
 * fills the grid once it is ready. The cells receive plain pointers to models that the card list
 * owns, so replacing a model calls for a redraw. Choosing, growing and sorting all go through
 * redrawGrid, which sets the equip flags the cells read. Decide and back both leave through
 * onClose, back with null.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"

#include <algorithm>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortDialog.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

void CharaCardSettingViewController::Init(const std::string& equippedCardId, CloseAction close,
                                          Zavel::Common::Utility::LoadChecker* loads) {
    onClose = std::move(close);
    if (loads) {
        // This load stays open until finishLoad, so the checker cannot finish while the grid is
        // still waiting. Later code reaches the checker through the watch and tests it for null
        // each time, rather than keep the plain pointer.
        loads->LoadStart();
        checker = loads->Watched();
        isLoadPending = true;
    }
    for (const auto& [id, data] : DeckEditSceneUserDataRepository::Instance().CharaCards) {
        auto model = CharaCardModelFactory::Instance().CreateCharaCardModel(id);
        // When no owned card has this id, chosen stays null: the panel is drawn without a card,
        // the detail button does nothing, and Decide plays no voice and hands back null, just as
        // back does.
        if (id == equippedCardId) {
            chosen = model;
        }
        cards.push_back(std::move(model));
    }
    sortCards();

    engine::Ref<CharaCardSettingViewController> self(this);
    charaDetailPanelController->InitWith(UICharaCardBase::FrameType::DeckEditCharaCardSlot, true,
                                         this);
    // The chosen card's picture comes under the view's loads too: the screen opens on it.
    charaDetailPanelController->Redraw(chosen, loads);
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
    StartTask(showGrid());
    auto& sorting = DeckEditSortController::Instance();
    sortPanel->InitWith(
        [self] {
            if (self) {
                self->onSortButtonTapped();
            }
        },
        [self] {
            if (self) {
                // The order is switched first because sortCards reads the sort state anew from the
                // controller.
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
    // Cards that compare equal keep the order they had before the sort. If two cards tie under a
    // newly picked key, the one that stood ahead under the previous key stays ahead.
    std::stable_sort(cards.begin(), cards.end(), [&state](const auto& a, const auto& b) {
        return a->CompareTo(*b, state.SortKey, state.IsDescending) < 0;
    });
}

engine::Task CharaCardSettingViewController::showGrid() {
    co_await gridViewController->WaitForReady();
    gridViewController->initWith(this);
    // The first cells' pictures come under the view's loads: the screen opens on them.
    if (Zavel::Common::Utility::LoadChecker* loads = checker.Get()) {
        // The cells have to be told before redrawGrid, because each counts only its next draw. A
        // cell whose thumbnail is still loading holds its own count past this method's end.
        for (const auto& ref : gridViewController->Cells()) {
            if (auto* cell = dynamic_cast<UICharaCardCell*>(ref.Get())) {
                cell->CountNextDrawIn(*loads);
            }
        }
    }
    redrawGrid(false);
    isGridReady = true;
    // The view's own load ends last, after the cells have added theirs; ending it earlier could
    // let the checker finish before any picture was counted.
    finishLoad();
}

void CharaCardSettingViewController::finishLoad() {
    if (!isLoadPending) {
        return;
    }
    // Clearing the flag makes a second call do nothing, so the one LoadStart in Init is matched by
    // one LoadFinish even when OnDestroy follows a finished showGrid.
    isLoadPending = false;
    if (Zavel::Common::Utility::LoadChecker* loads = checker.Get()) {
        loads->LoadFinish();
    }
}

void CharaCardSettingViewController::redrawGrid(bool resetScroll) {
    for (const auto& card : cards) {
        // The flags are set before UpdateContents because the cells read IsEquipped while they
        // update. With no chosen card every flag becomes false.
        card->ChangeEquipState(chosen && card->CardId == chosen->CardId);
    }
    gridViewController->UpdateContents(resetScroll);
}

void CharaCardSettingViewController::sortAndRedraw() {
    sortCards();
    redrawGrid(true);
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

std::int32_t CharaCardSettingViewController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(cards.size());
}

Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData*
CharaCardSettingViewController::FindCellDataAt(std::int32_t index) {
    // Valid indices run from 0 to the count less one: with three cards, 2 gives the last card,
    // while 3 and -1 give null. The list keeps ownership of the model returned.
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    return cards[static_cast<std::size_t>(index)].get();
}

void CharaCardSettingViewController::OnGridViewCellSelected(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return;
    }
    const std::shared_ptr<CharaCardModel>& card = cards[static_cast<std::size_t>(index)];
    if (chosen && chosen->CardId == card->CardId) {
        Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*chosen->Data, true);
        return;
    }
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::SoundCueName::zvl_se_menu_scene_set);
    chosen = card;
    charaDetailPanelController->Redraw(chosen);
    // The scroll position is kept, so the tapped card stays where the player touched it.
    redrawGrid(false);
}

void CharaCardSettingViewController::OnCharaCardDataUpdateComplete(
    std::shared_ptr<CharaCardModel> updated) {
    const auto at = std::find_if(cards.begin(), cards.end(), [&updated](const auto& card) {
        return card->CardId == updated->CardId;
    });
    // The slot lets go of the old model, which a cell may still point at until the redraw below
    // hands it the new one.
    if (at != cards.end()) {
        *at = updated;
    }
    chosen = std::move(updated);
    charaDetailPanelController->Redraw(chosen);
    // Before the grid is ready no cell has been given a card; showGrid draws the updated list
    // itself when its wait ends.
    if (isGridReady) {
        redrawGrid(false);
    }
}

void CharaCardSettingViewController::OnDestroy() {
    // A view destroyed before its grid was drawn still gives its load back, so the checker is not
    // left waiting for it.
    finishLoad();
}

void CharaCardSettingViewController::OnCloned(const engine::CloneMap& map) {
    gridViewController = map.Remap(gridViewController);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
    sortPanel = map.Remap(sortPanel);
    equippedCardButton = map.Remap(equippedCardButton);
    charaDetailPanelController = map.Remap(charaDetailPanelController);
}

}  // namespace Zavel::Scenes::DeckEdit
