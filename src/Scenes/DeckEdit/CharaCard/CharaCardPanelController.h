#pragma once

#include <memory>

#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardInfoPanel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::DeckEdit {

class CharaCardGrowthController;
class CharaCardModel;
class ICharaCardHandleDelegate;

// One chara card's panel, shared by the deck pages and the chara-card choice: it shows the card
// and runs its growths (level, rank, the level limit's unlock) and its use-point rewards.
class CharaCardPanelController : public engine::Component,
                                 public UICharaCardInfoPanel::IUICharaCardInfoPanelDelegate {
public:
    // The delegate lives on this panel's object or above it. The card's picture, where the
    // layout has one, takes frames of `frameType`.
    void InitWith(UICharaCardBase::FrameType frameType, bool withFubu,
                  ICharaCardHandleDelegate* handleDelegate);
    // Null: a deck without a card. The card's pictures load under `checker` when one is given.
    void Redraw(std::shared_ptr<CharaCardModel> model,
                Zavel::Common::Utility::LoadChecker* checker = nullptr);

    void OnScoreExpRaiseButtonTapped() override;
    void OnScoreLevelUnlockButtonTapped() override;
    void OnSkillExpRaiseButtonTapped() override;
    void OnUsePointRewardButtonTapped() override;

    // Template. The card's picture may be absent.
    engine::Ref<UICharaCardBase> uiCharaCard;
    engine::Ref<UICharaCardInfoPanel> uiCharaCardInfoPanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void startGrowth(bool level);
    void onUpdated(std::shared_ptr<CharaCardModel> updated);

    ICharaCardHandleDelegate* delegator = nullptr;
    std::shared_ptr<CharaCardModel> targetCharaCard;
    // The running growth; kept after a Cancel until the next growth replaces it.
    std::shared_ptr<CharaCardGrowthController> growth;
};

}  // namespace Zavel::Scenes::DeckEdit
