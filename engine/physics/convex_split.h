#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The most points one convex piece may have: the physics library's limit.
inline constexpr int kMaxPolygonPoints = 8;

// Cuts a simple polygon (either winding) into convex pieces of 3 to kMaxPolygonPoints points,
// counter-clockwise. Repeated and collinear points are dropped first. Empty when no polygon is
// left (fewer than three distinct points, all on one line, or a piece thinner than
// `minimumEdge`), because the physics library would silently put a unit box in its place.
std::optional<std::vector<std::vector<Vec2>>> SplitConvex(std::span<const Vec2> points,
                                                          float minimumEdge = 0.005f);

}  // namespace engine
