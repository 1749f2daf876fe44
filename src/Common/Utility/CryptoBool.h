#pragma once

#include <cstdint>

#include "Common/Utility/CryptoRandom.h"
#include "Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

// Keeps the low byte of (seed XOR 1) for true, of (seed XOR 0) for false.
class CryptoBool final : public ICryptoValue<bool> {
public:
    explicit CryptoBool(bool value) { Value(value); }

    bool Value() const override { return mask(_value); }
    void Value(bool value) override {
        seed = CryptoRandom::Next();
        _value = mask(value);
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    std::uint8_t mask(bool value) const {
        return static_cast<std::uint8_t>((seed ^ (value ? 1 : 0)) & 0xFF);
    }
    bool mask(std::uint8_t stored) const { return ((stored ^ seed) & 0xFF) != 0; }

    std::uint8_t _value = 0;
    std::int32_t seed = 0;
};

}  // namespace Zavel::Common::Utility
