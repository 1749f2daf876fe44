#pragma once

#include <concepts>
#include <type_traits>

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// Counters wrap in two's complement; signed overflow is undefined, so the sums go through
// the unsigned type of the same width.
template <std::signed_integral T>
T WrapAdd(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}

template <std::signed_integral T>
T WrapSub(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}

template <std::signed_integral T>
T WrapMul(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
