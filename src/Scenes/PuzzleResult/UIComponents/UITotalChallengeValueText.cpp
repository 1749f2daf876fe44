/*
 * Writes the value with thousands separators and shows or hides the whole object.
 */
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeValueText.h"

#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UITotalChallengeValueText::SetScoreText(std::int64_t value) {
    // 1234567 reads 1,234,567 and 0 reads 0; without a text nothing happens.
    if (currentValueText) {
        currentValueText->SetText(engine::FormatNumber(value, "#,0"));
    }
}

void UITotalChallengeValueText::SetActiveValueText(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
