#pragma once

#include <cstdint>
#include <type_traits>

#include "Common/Utility/CryptoSeed.h"
#include "Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

// The integer kinds of masked value: the value XOR-ed with a seed drawn on
// every write, one word of seed for 32-bit kinds and two for 64-bit ones.
template <class T>
class CryptoInteger final : public ICryptoValue<T> {
    static_assert(std::is_integral_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));

public:
    explicit CryptoInteger(T value) { Value(value); }

    T Value() const override { return static_cast<T>(_value ^ seed); }
    void Value(T value) override {
        seed = NextSeed();
        _value = static_cast<T>(value ^ seed);
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    static T NextSeed() {
        if constexpr (sizeof(T) == 4) {
            return static_cast<T>(CryptoSeed::NextWord());
        } else {
            return static_cast<T>(CryptoSeed::NextLong());
        }
    }

    T _value = 0;
    T seed = 0;
};

}  // namespace Zavel::Common::Utility
