#pragma once

#include <cstdint>

#include "Common/Utility/CryptoRandom.h"

namespace Zavel::Common::Utility {

// How the masked values draw their seeds from CryptoRandom.
struct CryptoSeed {
    // Two draws OR-ed together, no shift: bit 31 stays clear.
    static std::int32_t NextWord() { return CryptoRandom::Next() | CryptoRandom::Next(); }

    // The first draw gives the high word, the second the low one.
    static std::int64_t NextLong() {
        const auto high = static_cast<std::uint64_t>(CryptoRandom::Next());
        return static_cast<std::int64_t>(high << 32 |
                                         static_cast<std::uint64_t>(CryptoRandom::Next()));
    }
};

}  // namespace Zavel::Common::Utility
