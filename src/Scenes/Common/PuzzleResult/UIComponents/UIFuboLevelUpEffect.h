#pragma once

#include <cstdint>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// A member row's level-up effects: a glow at the first level gained, a level-up text at every
// one, and the score before and after once the gauges are done.
class UIFuboLevelUpEffect : public engine::Component {
public:
    using AnimationPlayer = Zavel::Common::Animation::AnimationPlayer;

    void Init(std::int32_t beforeScore, std::int32_t afterScore);
    void PlayLevelUpEffect(bool isFirstLevelUp);
    engine::Task PlayLevelUpResult(Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }

    // Template.
    engine::Ref<AnimationPlayer> glowAnimationPlayer;
    engine::Ref<AnimationPlayer> lvUpTextAnimationPlayer;
    engine::Ref<AnimationPlayer> scoreAnimationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> beforeScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> afterScoreText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::int32_t beforeScore = 0;
    std::int32_t afterScore = 0;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
