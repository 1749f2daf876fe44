/*
 * Draws one star row of the boost offer by turning percentages into gauge fills and hiding the
 * after gauge when there is nothing left to gain.
 */
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostStar.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {

namespace {
// Dividing as float keeps the fraction: 40 gives 0.4, while 150 is capped at 1.
float fill(int percentage) {
    return std::min(static_cast<float>(percentage) / 100.0f, 1.0f);
}
}  // namespace

void UITotalChallengeBoostStar::SetGauge(int index, int beforePercentage, int afterPercentage) {
    indexText->SetTextFormat("{0}", index);
    beforeStarGauge->SetFillAmount(fill(beforePercentage));
    if (beforePercentage < 100) {
        // Switched on explicitly, since an earlier call with a full star may have hidden it.
        afterStarGauge->Owner().SetActive(true);
        afterStarGauge->SetFillAmount(fill(afterPercentage));
    } else {
        afterStarGauge->Owner().SetActive(false);
    }
}

void UITotalChallengeBoostStar::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    indexText = map.Remap(indexText);
    beforeStarGauge = map.Remap(beforeStarGauge);
    afterStarGauge = map.Remap(afterStarGauge);
}

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
