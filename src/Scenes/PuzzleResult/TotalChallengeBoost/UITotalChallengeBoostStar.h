#pragma once

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {

// One star of the boost offer: its number and its gauge now and after the boost. A star
// already full shows no after gauge.
class UITotalChallengeBoostStar : public engine::Component {
public:
    void SetGauge(int index, int beforePercentage, int afterPercentage);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> indexText;
    engine::Ref<engine::Image> beforeStarGauge;
    engine::Ref<engine::Image> afterStarGauge;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
