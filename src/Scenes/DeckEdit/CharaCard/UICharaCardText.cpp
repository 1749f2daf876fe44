/*
 * Writes a card's level, score and rank into three texts. Redraw goes through the two setters,
 * which can also be called on their own with values that differ from the card's present ones.
 */
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::DeckEdit {

void UICharaCardText::Redraw(const CharaCardModel& model) {
    SetLevelText(model.LevelExpGaugeData, model.UserInfo().score);
    SetRankText(model.RankExpGaugeData);
}

void UICharaCardText::SetLevelText(const ExpGaugeData& gauge, int score) {
    scoreLevelText->SetTextFormat("{0}", gauge.Level);
    scoreText->SetTextFormat("{0}", score);
}

// The rank goes into skillLevelText, while scoreLevelText holds the level.
void UICharaCardText::SetRankText(const ExpGaugeData& gauge) {
    skillLevelText->SetTextFormat("{0}", gauge.Level);
}

void UICharaCardText::OnCloned(const engine::CloneMap& map) {
    scoreLevelText = map.Remap(scoreLevelText);
    scoreText = map.Remap(scoreText);
    skillLevelText = map.Remap(skillLevelText);
}

}  // namespace Zavel::Scenes::DeckEdit
