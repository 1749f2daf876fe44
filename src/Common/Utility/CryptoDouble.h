#pragma once

#include <bit>
#include <cstdint>

#include "Common/Utility/CryptoSeed.h"
#include "Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

// Masks the IEEE-754 bit pattern, so every value (NaN payloads, -0) reads back exactly.
class CryptoDouble final : public ICryptoValue<double> {
public:
    explicit CryptoDouble(double value) { Value(value); }

    double Value() const override { return mask(_value); }
    void Value(double value) override {
        seed = CryptoSeed::NextLong();
        _value = mask(value);
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    std::int64_t mask(double value) const { return std::bit_cast<std::int64_t>(value) ^ seed; }
    double mask(std::int64_t stored) const { return std::bit_cast<double>(stored ^ seed); }

    std::int64_t _value = 0;
    std::int64_t seed = 0;
};

}  // namespace Zavel::Common::Utility
