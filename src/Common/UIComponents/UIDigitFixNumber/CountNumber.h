#pragma once

#include <concepts>
#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/CountValue.h"
#include "engine/core/component.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// A counting value as a component, for counters that hand the rolling value to a display
// of their own.
template <std::signed_integral T>
class CountNumber : public engine::Component {
public:
    void SetValue(T value, bool forceDisp = false) { countValue.SetValue(value, forceDisp); }
    void AddValue(T value, bool forceDisp = false) {
        countValue.SetValue(WrapAdd(value, countValue.Value()), forceDisp);
    }
    T GetValue() const { return countValue.Value(); }
    T GetDispValue() const { return countValue.DispValue(); }
    bool UpdateProc(float dt) { return countValue.UpdateValue(dt); }

    CountValue<T> countValue;
};

class CountNumberInt final : public CountNumber<std::int32_t> {};
class CountNumberLong final : public CountNumber<std::int64_t> {};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
