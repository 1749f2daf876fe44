#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// The top-level tweens of one runtime, moved on in the order they were made, so that of
// several tweens on one property the one made last writes last and its value stays.
class TweenRunner {
public:
    void Add(TweenPtr tween);
    void Step(double delta, double unscaledDelta);
    void PauseAll();
    void PlayAll();

private:
    std::vector<TweenPtr> tweens;
    std::vector<TweenPtr> arrived;  // made while stepping: they move from the next frame
    bool stepping = false;
};

}  // namespace engine
