#pragma once

#include <functional>

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// One challenge star of the setup: cleared or numbered, tappable, with a jump clip and, on a
// cumulative stage, a progress gauge.
class UIChallengeStar : public engine::Component {
public:
    using ProgressEntry =
        Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator::ProgressData::Data;

    void Init(int index, bool isCleard, std::function<void(int)> clickCallback);
    bool IsPlayJumpAnimation() const;
    void PlayJumpAnimation();
    void SkipAnimation();
    // Shown only between 1 and 99 per cent.
    void SetStarGauge(const ProgressEntry& data);

    // Template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::SpritePtr clearedStar;
    engine::SpritePtr notClearedStar;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> indexText;
    engine::Ref<engine::Image> starGauge;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int index = 0;
    std::function<void(int)> clickCallback;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
