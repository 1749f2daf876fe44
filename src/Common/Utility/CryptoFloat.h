#pragma once

#include <bit>
#include <cstdint>

#include "Common/Utility/CryptoRandom.h"
#include "Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

// Masks the IEEE-754 bit pattern, so every value (NaN payloads, -0) reads back exactly.
class CryptoFloat final : public ICryptoValue<float> {
public:
    explicit CryptoFloat(float value) { Value(value); }

    float Value() const override { return mask(_value); }
    void Value(float value) override {
        seed = CryptoRandom::Next();
        _value = mask(value);
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    std::int32_t mask(float value) const { return std::bit_cast<std::int32_t>(value) ^ seed; }
    float mask(std::int32_t stored) const { return std::bit_cast<float>(stored ^ seed); }

    std::int32_t _value = 0;
    std::int32_t seed = 0;
};

}  // namespace Zavel::Common::Utility
