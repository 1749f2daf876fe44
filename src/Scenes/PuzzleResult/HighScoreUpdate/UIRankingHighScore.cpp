/*
 * Puts a ranking's or a chara card's new result into the text and image objects of the high-score
 * popup. Each OnCloned re-points the component's references at the clone's own objects, so a later
 * SetData on the clone writes there.
 */
#include "Scenes/PuzzleResult/HighScoreUpdate/UIRankingHighScore.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {

void UIRankingHighScore::SetData(const std::string& rankingNameId, std::int64_t beforeRank,
                                 std::int64_t afterRank) {
    rankingNameText->SetTextFromMessageMasterId(rankingNameId);
    rankNumText->SetTextFromMessageMasterIdFormat("G_HighScoreAnimation_OrderNum", afterRank);
    // A smaller rank number is better: 12 to 8 shows the up arrow, while 8 to 8 and 8 to 12 show
    // the level one.
    const bool rose = beforeRank > 0 && afterRank < beforeRank;
    upRankArrow->Owner().SetActive(rose);
    keepRankArrow->Owner().SetActive(!rose);
}

void UIRankingHighScore::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Without the remap the clone would go on holding the objects of its source.
    rankingNameText = map.Remap(rankingNameText);
    rankNumText = map.Remap(rankNumText);
    upRankArrow = map.Remap(upRankArrow);
    keepRankArrow = map.Remap(keepRankArrow);
}

void UIFuboHighScore::SetData(const std::string& charaCardNameId) {
    // An answer without the card's use-point record brings no name: the line stays hidden.
    charaCardNameText->Owner().SetActive(!charaCardNameId.empty());
    if (!charaCardNameId.empty()) {
        charaCardNameText->SetTextFromMessageMasterId(charaCardNameId);
    }
}

void UIFuboHighScore::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaCardNameText = map.Remap(charaCardNameText);
}

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
