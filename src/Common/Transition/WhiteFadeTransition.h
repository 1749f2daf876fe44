#pragma once

#include "Common/Transition/ScreenFadeTransition.h"

namespace Zavel::Common::Transition {

// The slower white cover of the way into the first-run introduction.
class WhiteFadeTransition : public ScreenFadeTransition {
public:
    static constexpr float DefaultFadeTime = 0.5f;
    WhiteFadeTransition() : ScreenFadeTransition(DefaultFadeTime) {}
};

}  // namespace Zavel::Common::Transition
