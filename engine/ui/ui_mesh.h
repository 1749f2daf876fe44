#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// One vertex of a UI graphic, in the graphic's local coordinates (the pivot at the origin).
struct UiVertex {
    Vec3 position;
    Color color;
    Vec2 uv;  // 0–1 across the texture, v = 0 at its bottom row
};

// A graphic's triangles, three vertices each, in drawing order. Quads are written as
// (top-left, top-right, bottom-right), (bottom-right, bottom-left, top-left), so vertices
// 6k and 6k + 3 are opposite corners of quad k.
using UiMesh = std::vector<UiVertex>;

// Appends one quad; corners in the order lower-left, upper-left, upper-right, lower-right.
void AddQuad(UiMesh& mesh, const UiVertex (&corners)[4]);

}  // namespace engine
