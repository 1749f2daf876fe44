/*
 * Fills the high score text, keeps the new-record flag and holds the record images back until the
 * result's sequence asks for them. Init comes first, since it finds the player that
 * PlayNewRecordAnimation uses.
 */
#include "Scenes/PuzzleResult/UIComponents/UIStageHighScore.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UIStageHighScore::Init(std::int64_t highScore, bool isNewRecord) {
    // The pattern groups thousands and keeps a lone zero: 1234567 shows as 1,234,567 and 0 as 0.
    highScoreText->SetText(engine::FormatNumber(highScore, "#,0"));
    this->isNewRecord = isNewRecord;
    animationPlayer = Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>();
    updateHighScoreImage->Owner().SetActive(false);
    newRecordImage->Owner().SetActive(false);
}

void UIStageHighScore::PlayNewRecordAnimation() {
    // The flag starts as false, so a call before Init also ends here.
    if (!isNewRecord) {
        return;
    }
    updateHighScoreImage->Owner().SetActive(true);
    newRecordImage->Owner().SetActive(true);
    Scenes::Common::PuzzleResult::UIComponents::PlayAddedClip(animationPlayer.Get(),
                                                              "StageHighScore");
}

void UIStageHighScore::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    highScoreText = map.Remap(highScoreText);
    updateHighScoreImage = map.Remap(updateHighScoreImage);
    newRecordImage = map.Remap(newRecordImage);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
