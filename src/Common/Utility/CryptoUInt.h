#pragma once

#include <cstdint>

#include "src/Common/Utility/CryptoRandom.h"
#include "src/Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

class CryptoUInt final : public ICryptoValue<std::uint32_t> {
public:
    explicit CryptoUInt(std::uint32_t value) { Value(value); }

    std::uint32_t Value() const override { return _value ^ seed; }
    void Value(std::uint32_t value) override {
        seed = NextSeed();
        _value = value ^ seed;
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    static std::uint32_t NextSeed() {
        return static_cast<std::uint32_t>(CryptoRandom::Next() | CryptoRandom::Next());
    }

    std::uint32_t _value = 0;
    std::uint32_t seed = 0;
};

}  // namespace Zavel::Common::Utility
