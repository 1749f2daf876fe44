#pragma once

#include "engine/core/rect.h"
#include "engine/effects/effect_renderer.h"

namespace engine {

// A textured quad in its object's plane (card frames and pictures, a movie's surface):
// `Size` world units around the pivot, showing the texture's `UvRect`.
class MeshRenderer : public EffectRenderer {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Emit(DrawList& out) const override;

private:
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
