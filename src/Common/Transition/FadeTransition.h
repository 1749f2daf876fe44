#pragma once

#include "Common/Transition/ScreenFadeTransition.h"

namespace Zavel::Common::Transition {

// The black cover of nearly every change of screen.
class FadeTransition : public ScreenFadeTransition {
public:
    static constexpr float DefaultFadeTime = 0.15f;
    FadeTransition() : ScreenFadeTransition(DefaultFadeTime) {}
};

}  // namespace Zavel::Common::Transition
