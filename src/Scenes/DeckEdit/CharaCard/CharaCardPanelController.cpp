/*
 * Shows one card and runs the flows that change it. InitWith makes this controller the info
 * panel's delegate, whose taps start a growth or open the level-unlock dialog; both flows end in
 * onUpdated, which passes a new model to the handle delegate. The panel does not redraw itself
 * then: targetCharaCard changes only in Redraw, which the delegate calls back, as
 * CharaCardSettingViewController does. InitWith has to come before a flow can end, because
 * onUpdated calls the delegate without a null check.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"

#include <utility>

#include "Scenes/Common/CharaCard/CharaCardLevelUnlockConfirmDialog.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardGrowthController.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/ICharaCardHandleDelegate.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

void CharaCardPanelController::InitWith(UICharaCardBase::FrameType frameType, bool withFubu,
                                        ICharaCardHandleDelegate* handleDelegate) {
    delegator = handleDelegate;
    if (uiCharaCard) {
        uiCharaCard->InitWith(frameType, withFubu);
    }
    uiCharaCardInfoPanel->InitWith(this);
}

void CharaCardPanelController::Redraw(std::shared_ptr<CharaCardModel> model,
                                      Zavel::Common::Utility::LoadChecker* checker) {
    targetCharaCard = std::move(model);
    if (uiCharaCard) {
        // A null card hides the picture's whole object, while the info panel is redrawn in either
        // case and receives the null pointer itself.
        uiCharaCard->Owner().SetActive(targetCharaCard != nullptr);
        if (targetCharaCard) {
            uiCharaCard->Redraw(*targetCharaCard, checker);
        }
    }
    uiCharaCardInfoPanel->Redraw(targetCharaCard.get());
}

void CharaCardPanelController::OnScoreExpRaiseButtonTapped() {
    startGrowth(true);
}

void CharaCardPanelController::OnSkillExpRaiseButtonTapped() {
    startGrowth(false);
}

void CharaCardPanelController::OnScoreLevelUnlockButtonTapped() {
    if (!targetCharaCard) {
        return;
    }
    engine::Ref<CharaCardPanelController> self(this);
    Scenes::Common::CharaCard::CharaCardLevelUnlockConfirmDialog::Create(
        *targetCharaCard->Data,
        [self](
            const Scenes::Common::CharaCard::CharaCardLevelUnlockConfirmDialog::UserData& updated) {
            // The repository takes the new data even when the panel is gone by now. It must do so
            // before the model is made, since the factory reads the card from there.
            DeckEditSceneUserDataRepository::Instance().UpdateUserCharaCardData(updated);
            if (self) {
                self->onUpdated(
                    CharaCardModelFactory::Instance().CreateCharaCardModel(updated.charaCardId));
            }
        });
}

void CharaCardPanelController::OnUsePointRewardButtonTapped() {
    if (targetCharaCard) {
        Scenes::Common::CharaCard::CharaCardUsePointRewardPopup::Create(*targetCharaCard->Data,
                                                                        nullptr);
    }
}

void CharaCardPanelController::startGrowth(bool level) {
    if (!targetCharaCard) {
        return;
    }
    if (growth) {
        growth->Destroy();
    }
    engine::Ref<CharaCardPanelController> self(this);
    growth = CharaCardGrowthController::Start(
        level ? CharaCardGrowthController::Kind::Level : CharaCardGrowthController::Kind::Rank,
        targetCharaCard, [self](std::shared_ptr<CharaCardModel> updated) {
            if (self) {
                self->onUpdated(std::move(updated));
            }
        });
}

void CharaCardPanelController::onUpdated(std::shared_ptr<CharaCardModel> updated) {
    // The flow ends here; its hidden item-select dialog goes with it.
    if (auto ended = std::move(growth)) {
        ended->Destroy();
    }
    delegator->OnCharaCardDataUpdateComplete(std::move(updated));
}

void CharaCardPanelController::OnCloned(const engine::CloneMap& map) {
    uiCharaCard = map.Remap(uiCharaCard);
    uiCharaCardInfoPanel = map.Remap(uiCharaCardInfoPanel);
}

}  // namespace Zavel::Scenes::DeckEdit
