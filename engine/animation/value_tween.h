/*
 * Blends a number, vector or colour from a start to an end value and hands the result to a setter.
 * The start is read by startup, so it must run before render or rewind; until then the start is a
 * default T. Every read and write checks the owner first and then calls the given function. In
 * safe mode a lost owner or a throwing function becomes TargetLost; otherwise the caller sees a
 * NullReferenceError or the function's own exception.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// The value between `a` and `b` at eased progress `e` (beyond both ends for overshooting
// eases). Whole numbers round to the nearest, so a count shows whole steps.
inline float TweenBlend(float a, float b, double e) {
    return static_cast<float>(a + (static_cast<double>(b) - a) * e);
}
// From 0 to 10 at 0.25 the blend is 2.5, which llround takes to 3; halves round away from zero, so
// -2.5 gives -3.
inline std::int64_t TweenBlend(std::int64_t a, std::int64_t b, double e) {
    // In long double, so that large 64-bit counts keep their low digits.
    return std::llround(static_cast<long double>(a) +
                        (static_cast<long double>(b) - static_cast<long double>(a)) * e);
}
inline Vec2 TweenBlend(Vec2 a, Vec2 b, double e) {
    return {TweenBlend(a.x, b.x, e), TweenBlend(a.y, b.y, e)};
}
inline Vec3 TweenBlend(Vec3 a, Vec3 b, double e) {
    return {TweenBlend(a.x, b.x, e), TweenBlend(a.y, b.y, e), TweenBlend(a.z, b.z, e)};
}
inline Color TweenBlend(Color a, Color b, double e) {
    return {TweenBlend(a.r, b.r, e), TweenBlend(a.g, b.g, e), TweenBlend(a.b, b.b, e),
            TweenBlend(a.a, b.a, e)};
}

// A tween of one value reached through a getter and a setter; made by Tweens::Value.
template <class T>
class ValueTween final : public Tween {
public:
    T StartValue() const { return start; }
    T EndValue() const { return end; }

private:
    friend class Tweens;

    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, double duration,
               const Object* owner)
        : get(std::move(get)),
          set(std::move(set)),
          end(end),
          duration(duration),
          owner(const_cast<Object*>(owner)),
          hasOwner(owner != nullptr) {
        // `this->` matters: the plain names mean the parameters, which the initialisers have
        // already moved from.
        if (!this->get || !this->set) {
            throw std::invalid_argument("a value tween needs a getter and a setter");
        }
        if (!std::isfinite(duration) || duration < 0) {
            throw std::invalid_argument("a tween's duration must be 0 or more seconds");
        }
    }

    double loopDuration() const override { return duration; }
    void startup() override { start = read(); }
    void render(std::int64_t loop, double position) override {
        double content = contentTime(loop, position);
        // A zero duration counts as complete, which avoids dividing by zero. Otherwise 0.5 seconds
        // into a duration of 2 gives 0.25.
        double progress = duration > 0 ? content / duration : 1;
        write(TweenBlend(start, end, EaseValue(Easing(), progress)));
    }
    void rewind() override { write(start); }

    T read() {
        checkOwner();
        if (!safeMode()) {
            return get();
        }
        try {
            return get();
        } catch (...) {
            throw TargetLost{};
        }
    }
    void write(T value) {
        checkOwner();
        if (!safeMode()) {
            set(value);
            return;
        }
        try {
            set(value);
        } catch (...) {
            throw TargetLost{};
        }
    }
    void checkOwner() const {
        if (!hasOwner || owner) {
            return;
        }
        if (safeMode()) {
            throw TargetLost{};
        }
        throw NullReferenceError("the target of a tween has been destroyed");
    }

    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
    double duration;
    Ref<Object> owner;
    // Tells a tween made without an owner from one whose owner has been destroyed, since `owner`
    // tests false in both cases.
    bool hasOwner;
};

}  // namespace engine
