/*
 * Steps the top-level tweens once per call. Tweens added by callbacks meanwhile wait in a second
 * list, so the list being walked never grows under the loop.
 */
#include "engine/animation/tween_runner.h"

#include <algorithm>

namespace engine {

void TweenRunner::Add(TweenPtr tween) {
    (stepping ? arrived : tweens).push_back(std::move(tween));
}

void TweenRunner::Step(double delta, double unscaledDelta) {
    stepping = true;
    // By index and by value: callbacks may make new tweens, which wait in `arrived`.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenPtr tween = tweens[i];
        if (tween->parent || !tween->IsPlaying()) {
            continue;
        }
        tween->step(tween->unscaled ? unscaledDelta : delta);
    }
    stepping = false;
    // Erasing waits until the loop has ended: removing an element inside it would shift the next
    // one into the current index and skip it. A tween that gained a parent after being added
    // leaves here too.
    std::erase_if(tweens, [](const TweenPtr& t) { return t->parent || !t->IsActive(); });
    tweens.insert(tweens.end(), arrived.begin(), arrived.end());
    arrived.clear();
}

void TweenRunner::PauseAll() {
    for (auto* list : {&tweens, &arrived}) {
        for (const TweenPtr& t : *list) {
            if (!t->parent) {
                t->paused = true;
            }
        }
    }
}

void TweenRunner::PlayAll() {
    for (auto* list : {&tweens, &arrived}) {
        for (const TweenPtr& t : *list) {
            if (!t->parent) {
                t->paused = false;
            }
        }
    }
}

}  // namespace engine
