#pragma once

#include "Common/Dialog/DialogBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class UICharaCardEachRankUpBonus;

// The bonuses of a chara card's rank: the ones every rank-up brings, and each rank's own, with
// the ranks the card has reached marked.
class CharaCardRankUpBonusDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // Null when the dialog's template is missing.
    static CharaCardRankUpBonusDialog* Create(int currentRank);
    void Destroy();

    // Template: the common-bonus text and the rank row stay hidden as the copies' originals.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> dialogTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> commonBonusTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> commonBonusText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> eachRankBonusTitleText;
    engine::Ref<UICharaCardEachRankUpBonus> eachRankBonus;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(int currentRank);
};

}  // namespace Zavel::Scenes::DeckEdit
