#pragma once

#include <cstdint>

namespace Zavel::Common::Utility {

// The source of the masks of the masked values: one ordinary process-wide
// generator (not a cryptographic one), seeded from the clock on first use.
// Main thread only.
class CryptoRandom {
public:
    // Uniform in [0, 2147483647): the top bit is always clear.
    static std::int32_t Next();
};

}  // namespace Zavel::Common::Utility
