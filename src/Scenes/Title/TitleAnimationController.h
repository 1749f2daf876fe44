#pragma once

#include <array>
#include <functional>

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Title/ToIntroductionAnimation.h"
#include "engine/animation/animator.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Title {

// The moving parts of the title screen: the start animation before the title info is asked,
// the tap-to-start prompt and the lead-in to the first-run introduction.
class TitleAnimationController : public engine::Component {
public:
    using PlayerRef = engine::Ref<Zavel::Common::Animation::AnimationPlayer>;

    // Calls `onFinishedAnimations` once the logo clip's length has passed, whatever the other
    // clips' lengths are.
    void PlayStartAnimation(std::function<void()> onFinishedAnimations);
    void PlayTapToStartAnimation();
    // Calls `onFinishedAnimation` (may be empty) once the lead-in has stopped.
    void PlayToIntroductionAnimation(std::function<void()> onFinishedAnimation);

    // Set by the template. The characters in the order the start animation starts them:
    // orlea, ebrin, tivna, vemara, quessa, wenra.
    PlayerRef mainAnimationPlayer;
    std::array<PlayerRef, 6> characterAnimationPlayers;
    PlayerRef logoAnimationPlayer;
    PlayerRef tapToStartAnimationPlayer;
    engine::Ref<engine::Animator> toIntroductionAnimator;
    engine::Ref<ToIntroductionAnimation> toIntroductionAnimation;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Title
