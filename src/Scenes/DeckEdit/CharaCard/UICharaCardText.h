/*
 * Declares a component showing three numbers, set together from a card model or in groups from
 * gauge data.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class ExpGaugeData;

// A chara card's level, score and rank, in plain decimals.
class UICharaCardText : public engine::Component {
public:
    void Redraw(const CharaCardModel& model);
    // Level and score are replaced together and the rank separately, so one group can change while
    // the other keeps its text.
    void SetLevelText(const ExpGaugeData& gauge, int score);
    void SetRankText(const ExpGaugeData& gauge);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreLevelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillLevelText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
