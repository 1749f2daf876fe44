/*
 * Evaluates a quadratic curve one coordinate at a time, builds the point form from the two
 * coordinate forms, and picks the larger or smaller of two 64-bit integers.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Zavel::Common::Utility {

class MathfUtility {
public:
    // The quadratic curve through a1, a2 (control) and a3 at t in [0, 1].
    static float B_SplineCurveX(float x1, float x2, float x3, float t) {
        // The three weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so 0, 10 and 20
        // give 10.
        return (1 - t) * (1 - t) * x1 + 2 * t * (1 - t) * x2 + t * t * x3;
    }
    static float B_SplineCurveY(float y1, float y2, float y3, float t) {
        return B_SplineCurveX(y1, y2, y3, t);
    }
    static engine::Vec2 B_SplineCurve(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
        return {B_SplineCurveX(p1.x, p2.x, p3.x, t), B_SplineCurveY(p1.y, p2.y, p3.y, t)};
    }
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a >= b ? a : b; }
    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a <= b ? a : b; }
};

}  // namespace Zavel::Common::Utility
