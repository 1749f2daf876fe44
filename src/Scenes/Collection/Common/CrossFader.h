#pragma once

#include "engine/core/component.h"

namespace Zavel::Scenes::Collection::Common {

// Fades every graphic of one picture together, on the unscaled clock so that a slowed game
// clock does not slow the collection's fades.
class CrossFader : public engine::Component {
public:
    // From transparent to opaque over `duration`; at once for a duration not above 0.
    void FadeIn(float duration);
    void SetOpaque();
    void SetAlpha(float alpha);
    // Sets `fromAlpha` at once, then fades to `toAlpha`.
    void CrossFadeAlpha(float fromAlpha, float toAlpha, float duration);
};

}  // namespace Zavel::Scenes::Collection::Common
