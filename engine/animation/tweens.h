#pragma once

#include <functional>
#include <memory>

#include "engine/animation/sequence.h"
#include "engine/animation/value_tween.h"

namespace engine {

class Object;

enum class TweenLog {
    Silent,
    ErrorsOnly,
    Everything,  // errors, and warnings such as a tween ended by a lost target
};

struct TweenSettings {
    // On: a tween whose target is gone (destroyed owner, or a getter or setter that throws)
    // ends silently, and a callback that throws ends its tween with an error in the tween log.
    // Off: both are reported as unhandled exceptions.
    bool safeMode = true;
    TweenLog log = TweenLog::ErrorsOnly;
};

// The tweening service: process-wide settings, making tweens, pausing them all. Tweens run
// in the animation phase of the current runtime, before clips and animators, which therefore
// win when both drive one property.
class Tweens {
public:
    // The application sets this up once at start-up; it holds for every runtime after.
    static void Setup(const TweenSettings& settings);
    static const TweenSettings& Settings();

    // Tweens a value from what `get` returns when the tween starts to `end`. With an `owner`,
    // the tween ends silently once that object is destroyed (in safe mode). Throws
    // std::invalid_argument for a negative or non-finite duration or an empty getter or setter.
    template <class T>
    static std::shared_ptr<ValueTween<T>> Value(std::function<T()> get, std::function<void(T)> set,
                                                T end, double duration,
                                                const Object* owner = nullptr);
    static std::shared_ptr<Sequence> NewSequence();

    // Every running tween of the current runtime holds or goes on (a game's pause).
    static void PauseAll();
    static void PlayAll();

private:
    static void adopt(TweenPtr tween);
};

template <class T>
std::shared_ptr<ValueTween<T>> Tweens::Value(std::function<T()> get, std::function<void(T)> set,
                                             T end, double duration, const Object* owner) {
    auto tween = std::shared_ptr<ValueTween<T>>(
        new ValueTween<T>(std::move(get), std::move(set), end, duration, owner));
    adopt(tween);
    return tween;
}

}  // namespace engine
