#pragma once

#include <cstdint>

#include "src/Common/Utility/CryptoRandom.h"
#include "src/Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

class CryptoULong final : public ICryptoValue<std::uint64_t> {
public:
    explicit CryptoULong(std::uint64_t value) { Value(value); }

    std::uint64_t Value() const override { return _value ^ seed; }
    void Value(std::uint64_t value) override {
        seed = NextSeed();
        _value = value ^ seed;
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    // The first draw gives the high word.
    static std::uint64_t NextSeed() {
        const auto high = static_cast<std::uint64_t>(CryptoRandom::Next());
        return high << 32 | static_cast<std::uint64_t>(CryptoRandom::Next());
    }

    std::uint64_t _value = 0;
    std::uint64_t seed = 0;
};

}  // namespace Zavel::Common::Utility
