#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A finite number as significant decimal digits: value = 0.d1d2d3... × 10^scale.
// Digits carry no trailing zeros; zero has no digits and scale 0.
struct DecimalDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

DecimalDigits ToDecimalDigits(std::int64_t value);
DecimalDigits ToDecimalDigits(std::uint64_t value);
// The value correctly rounded to `significantDigits` digits (1 to 17).
DecimalDigits ToDecimalDigits(double value, int significantDigits);
// The fewest digits that read back as the same double.
DecimalDigits ToShortestDecimalDigits(double value);

// Keeps the first `count` digits, rounding half away from zero on the decimal
// digits (0.95 kept to one digit is 1, scale 1). A negative count keeps none.
void RoundDigits(DecimalDigits& number, int count);

}  // namespace engine
