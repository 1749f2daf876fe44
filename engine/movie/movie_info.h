#pragma once

#include <cstdint>

namespace engine {

// Frame rates are numerator / denominator frames per second; the denominator is always
// 1000, so 29.97 fps reads 29970 / 1000.
struct MovieInfo {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    std::uint32_t frameRateNumerator = 0;
    std::uint32_t frameRateDenominator = 1000;
};

struct MovieFrameInfo {
    int frameNumber = 0;  // from 0
    double time = 0;      // seconds from the start of the movie at which the frame shows
    std::uint32_t frameRateNumerator = 0;
    std::uint32_t frameRateDenominator = 1000;
};

}  // namespace engine
