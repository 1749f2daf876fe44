#pragma once

#include <gtest/gtest.h>

#include "engine/render/software_backend.h"

namespace Zavel::TestSupport {

// Checks one pixel of a software screenshot against a colour, each channel within
// `tolerance`; the failure names the pixel.
inline void ExpectPixel(const engine::SoftwareBackend& backend, int x, int y,
                        engine::Color expected, float tolerance = 0.03f) {
    const engine::Color c = backend.PixelAt(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
}

inline void ExpectPixel(const engine::SoftwareBackend& backend, engine::Vec2 at,
                        engine::Color expected, float tolerance = 0.03f) {
    ExpectPixel(backend, static_cast<int>(at.x), static_cast<int>(at.y), expected, tolerance);
}

}  // namespace Zavel::TestSupport
