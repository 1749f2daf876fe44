#pragma once

#include <concepts>

#include "Common/UIComponents/UIDigitFixNumber/CountValue.h"
#include "Common/UIComponents/UIDigitFixNumber/Wrapping.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// A drawing variant with the counting value it rolls; it redraws only in an update that
// moved the value.
template <template <std::signed_integral> class Variant, std::signed_integral T>
class UIDigitFixNumberCounted : public Variant<T> {
public:
    void UpdateProc(float dt) override {
        if (countValue.UpdateValue(dt)) {
            this->UpdateDisp(countValue.DispValue());
        }
    }
    void SetValue(T value, bool forceDisp = false) override {
        countValue.SetValue(value, forceDisp);
    }
    void AddValue(T value, bool forceDisp = false) override {
        SetValue(WrapAdd(value, Value()), forceDisp);
    }
    T Value() const override { return countValue.Value(); }

    CountValue<T> countValue;
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
