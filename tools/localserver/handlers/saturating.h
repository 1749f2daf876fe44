#pragma once

#include <cstdint>
#include <limits>

namespace localserver {

// Sums and products of reported counts that stop at the largest value, so that a huge count
// cannot wrap into a small one and pass a bound. Counts are never negative here.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

inline std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::int64_t>::max()
                                                  : product;
}

}  // namespace localserver
