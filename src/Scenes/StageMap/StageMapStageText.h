#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::StageMap {

// A decorative text beside a cleared stage: from the end of the arrival it fades in and out at
// random intervals, and drifts a little against the scroll.
class StageMapStageText : public engine::Component {
public:
    enum class State { wait, hide, show };

    // `stageY` is its stage's height on the road. Its graphics take no touches.
    void Initialize(float stageY);
    // From waiting to its first fade-in, 3 to 6 s on.
    void StartAnimation();
    void OnScroll(float scrollValue);

    State GetState() const { return state; }
    float WaitTime() const { return waitTime; }

    // Template: the clips "FadeIn" and "FadeOut".
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void play(const char* clip);

    float stageY = 0;
    float waitTime = 0;
    State state = State::wait;
};

}  // namespace Zavel::Scenes::StageMap
