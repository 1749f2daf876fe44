#pragma once

namespace Zavel::Common::Transition {

// The cover of a change of screen; also TransitionAnimator::Pattern.
enum class Pattern { None = 0, Fade = 1, WhiteFade = 2 };

}  // namespace Zavel::Common::Transition
