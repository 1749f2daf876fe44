/*
 * Draws one textured rectangle as two screen-space triangles: corners are laid out in local space
 * from size and pivot, taken to the world by the owner's transform, then projected by the camera.
 */
#include "engine/effects/mesh_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

void MeshRenderer::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    if (!camera) {
        return;
    }
    Mat4 toWorld = Owner().GetTransform().LocalToWorld();
    // The pivot lands on the local origin: size 2 by 1 with pivot 0.5, 0.5 puts the lower-left
    // corner at -1, -0.5.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    auto at = [&](float x, float y) {
        Vec3 s = camera->WorldToScreenPoint(toWorld.TransformPoint({x, y, 0}));
        return Vec2{s.x, s.y};
    };
    Color c = Tint();
    Vertex bl{at(x0, y0), {uvRect.x, uvRect.y}, c};
    Vertex br{at(x0 + size.x, y0), {uvRect.XMax(), uvRect.y}, c};
    Vertex tr{at(x0 + size.x, y0 + size.y), {uvRect.XMax(), uvRect.YMax()}, c};
    Vertex tl{at(x0, y0 + size.y), {uvRect.x, uvRect.YMax()}, c};
    BeginCommand(out, *camera).vertices = {tl, tr, br, br, bl, tl};
}

}  // namespace engine
