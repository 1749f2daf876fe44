#pragma once

#include <cstdint>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The cumulative value of a cumulative stage's challenges, grouped by thousands.
class UITotalChallengeValueText : public engine::Component {
public:
    void SetScoreText(std::int64_t value);
    void SetActiveValueText(bool isActive);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> currentValueText;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        currentValueText = map.Remap(currentValueText);
    }
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
