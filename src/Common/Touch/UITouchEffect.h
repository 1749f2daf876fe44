#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Common::Touch {

// One pooled tap effect: plays its default clip once, then hides and hands itself back.
class UITouchEffect : public engine::Component {
public:
    void PlayAnimation(std::function<void()> endAnimationCallback);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    Animation::AnimationPlayer* animationPlayer();
    engine::Task playAnimation(std::function<void()> endAnimationCallback);

    engine::Ref<Animation::AnimationPlayer> effectAnimationPlayer;
};

}  // namespace Zavel::Common::Touch
