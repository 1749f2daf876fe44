#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/Wrapping.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// A number that rolls toward its target one step per update, the step growing with the
// gap (1, 11, 111, … one more 1 per decimal digit) times a per-instance factor.
template <std::signed_integral T>
class CountValue {
public:
    CountValue() = default;
    CountValue(T countValue, T value, T dispValue)
        : countValue(countValue), value(value), dispValue(dispValue) {}

    // The flag is overwritten, so an unforced set cancels an earlier forced one.
    void SetValue(T newValue, bool force = false) {
        value = newValue;
        forceDisp = force;
    }
    T Value() const { return value; }
    T DispValue() const { return dispValue; }

    // One step whatever `dt`; true when the displayed value was set or moved.
    bool UpdateValue(float /*dt*/) {
        if (forceDisp) {
            dispValue = value;
            forceDisp = false;
            return true;
        }
        if (dispValue < value) {
            dispValue = std::min(WrapAdd(dispValue, stride(WrapSub(value, dispValue))), value);
            return true;
        }
        if (dispValue > value) {
            // Clamped with min like the count up: a small gap overshoots below the target
            // and the next update counts back up.
            dispValue = std::min(WrapSub(dispValue, stride(WrapSub(dispValue, value))), value);
            return true;
        }
        return false;
    }

    // The step for a gap, in T's width: a 64-bit gap of 10^11 and more needs a step that
    // 32 bits cannot hold.
    static T Step(T gap) {
        T step = 1;
        while (gap >= 100) {
            step = WrapAdd(WrapMul(step, T{10}), T{1});
            if (gap <= 999) {
                break;
            }
            gap /= 10;
        }
        return step;
    }

    // Editor values. A factor below 1 counts as 1: 0 would never move yet report a change
    // every frame, a negative one would run away from the target.
    T countValue = 1;

private:
    T stride(T gap) const { return WrapMul(Step(gap), std::max(countValue, T{1})); }

    T value = 0;
    T dispValue = 0;
    bool forceDisp = false;
};

using CountValueInt = CountValue<std::int32_t>;
using CountValueLong = CountValue<std::int64_t>;

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
