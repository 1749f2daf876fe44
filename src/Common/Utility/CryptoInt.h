#pragma once

#include <cstdint>

#include "src/Common/Utility/CryptoRandom.h"
#include "src/Common/Utility/ICryptoValue.h"

namespace Zavel::Common::Utility {

class CryptoInt final : public ICryptoValue<std::int32_t> {
public:
    explicit CryptoInt(std::int32_t value) { Value(value); }

    std::int32_t Value() const override { return _value ^ seed; }
    void Value(std::int32_t value) override {
        seed = NextSeed();
        _value = value ^ seed;
    }
    void Save() override {}
    bool IsValid() const override { return true; }

private:
    friend struct CryptoValueProbe;

    static std::int32_t NextSeed() { return CryptoRandom::Next() | CryptoRandom::Next(); }

    std::int32_t _value = 0;
    std::int32_t seed = 0;
};

}  // namespace Zavel::Common::Utility
