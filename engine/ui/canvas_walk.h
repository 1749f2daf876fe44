#pragma once

#include <optional>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic of a canvas as the walk meets it.
struct CanvasVisit {
    Graphic& graphic;
    const Mat4& toWorld;
    float alpha;                      // the canvas groups above it, multiplied
    const std::optional<Rect>& clip;  // screen pixels, from the masks above it
    bool blocksRaycasts;              // no canvas group above lets touches through
    bool visible;                     // false for a mask's hidden graphic
    int depth;                        // its place in the canvas's drawing order
};

// Visits every enabled graphic that `canvas` draws, in drawing order (parents before
// children, siblings in order), leaving out nested canvases that draw themselves. With
// `point`, the subtrees that a mask clips away from that screen point are skipped.
void WalkCanvas(const Canvas& canvas, FunctionRef<void(const CanvasVisit&)> visit,
                std::optional<Vec2> point = std::nullopt);

// The screen bounds of a rectangle placed by `toWorld` on `canvas`.
Rect ScreenBounds(const Canvas& canvas, const Rect& local, const Mat4& toWorld);

}  // namespace engine
