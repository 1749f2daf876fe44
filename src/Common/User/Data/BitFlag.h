#pragma once

#include <cstdint>

namespace Zavel::Common::User::Data {

// One 64-bit word of flags, bit 0 the least significant.
class BitFlag {
public:
    static constexpr int BitLength = 64;

    BitFlag() = default;
    explicit BitFlag(std::int64_t flag) : flag(flag) {}

    // Only the low six bits of the index count: 64 tests bit 0, -1 bit 63.
    bool IsFlagOn(int bitIndex) const {
        return ((static_cast<std::uint64_t>(flag) >> (bitIndex & (BitLength - 1))) & 1) != 0;
    }

    std::int64_t flag = 0;
};

}  // namespace Zavel::Common::User::Data
