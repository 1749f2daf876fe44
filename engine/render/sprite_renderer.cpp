/*
 * Turns a sprite and its object's transform into a draw command and a sort key. Corners gives the
 * quad in object space, which Bounds carries into world space and Emit on to the screen.
 * RenderCamera picks the camera for both SortKey and Emit, and Emit passes the sort key to
 * SpriteMask::Gather to find the masks that apply.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {
// Starts at the object itself and walks up through its parents. A disabled group is passed over,
// so an enabled one further up can still apply.
const SortingGroup* NearestGroup(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<SortingGroup>();
            group && group->IsActiveAndEnabled()) {
            return group;
        }
    }
    return nullptr;
}
}  // namespace

void SpriteRenderer::SetSortingLayerId(int id) {
    sortingLayerId = SortingLayers::ById(id).id;
}

std::string_view SpriteRenderer::SortingLayerName() const {
    return SortingLayers::ById(sortingLayerId).name;
}

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayers::ByName(name).id;
}

// Needs a sprite; both callers check first. A rect of 200 by 100 texels at 100 pixels per unit
// with a centred pivot spans (-1, -0.5) to (1, 0.5).
void SpriteRenderer::Corners(Vec3 (&corners)[4]) const {
    float w = sprite->rect.width / sprite->pixelsPerUnit;
    float h = sprite->rect.height / sprite->pixelsPerUnit;
    float x0 = -sprite->pivot.x * w, y0 = -sprite->pivot.y * h;
    float x1 = x0 + w, y1 = y0 + h;
    // A flip mirrors about the object's origin, as a negative scale would.
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // The index of a corner stays tied to its texture corner, so a flip mirrors the picture. With
    // the pivot at the left edge and width 2, flipX moves the span from 0..2 to -2..0.
    corners[0] = {x0 * sx, y0 * sy, 0};
    corners[1] = {x1 * sx, y0 * sy, 0};
    corners[2] = {x1 * sx, y1 * sy, 0};
    corners[3] = {x0 * sx, y1 * sy, 0};
}

Rect SpriteRenderer::Bounds() const {
    const Transform& t = Owner().GetTransform();
    if (!sprite) {
        Vec3 p = t.Position();
        return {p.x, p.y, 0, 0};
    }
    Vec3 corners[4];
    Corners(corners);
    Mat4 toWorld = t.LocalToWorld();
    // Starts from a real corner rather than from zero, which would stretch the box to the world
    // origin. All four corners count because rotation can make any of them the extreme.
    Vec3 first = toWorld.TransformPoint(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
        Vec3 p = toWorld.TransformPoint(corners[i]);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Camera* SpriteRenderer::RenderCamera() const {
    int layer = Owner().Layer();
    Camera* main = Camera::Main();
    if (main && main->SeesLayer(layer)) {
        return main;
    }
    for (Camera* camera : Camera::Enabled()) {
        if (camera->SeesLayer(layer)) {
            return camera;
        }
    }
    return nullptr;
}

// Without a camera, depth and distances are 0. An unknown layer id cannot arise here, as the
// setters store only ids found in the table.
RenderKey SpriteRenderer::SortKey() const {
    RenderKey key;
    Camera* camera = RenderCamera();
    auto distanceOf = [&](const SceneObject& o) {
        return camera ? camera->WorldToCameraPoint(o.GetTransform().Position()).z : 0.0f;
    };
    key.cameraDepth = camera ? camera->Depth() : 0;
    int position = SortingLayers::ById(sortingLayerId).position;
    float distance = distanceOf(Owner());
    if (const SortingGroup* group = NearestGroup(Owner())) {
        // The outer fields come from the group, so all its renderers tie on them and stay
        // together; the renderer's own layer, order and distance only decide places within the
        // group.
        key.sortingLayerPosition = SortingLayers::ById(group->SortingLayerId()).position;
        key.sortingOrder = group->SortingOrder();
        key.distance = distanceOf(group->Owner());
        key.sortingGroup = group->Serial();
        key.innerSortingLayerPosition = position;
        key.innerSortingOrder = sortingOrder;
        key.innerDistance = distance;
    } else {
        key.sortingLayerPosition = position;
        key.sortingOrder = sortingOrder;
        key.distance = distance;
    }
    return key;
}

// Adds one command of two triangles, or nothing when the sprite or a camera that sees the object
// is missing.
void SpriteRenderer::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    if (!sprite || !camera) {
        return;
    }
    Vec3 corners[4];
    Corners(corners);
    Mat4 toWorld = Owner().GetTransform().LocalToWorld();

    // Stays at the whole texture when there is none or it is empty, which also avoids dividing by
    // zero.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (const Texture* texture = sprite->texture.get();
        texture && texture->Width() > 0 && texture->Height() > 0) {
        float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        u0 = sprite->rect.x / tw, u1 = sprite->rect.XMax() / tw;
        v0 = sprite->rect.y / th, v1 = sprite->rect.YMax() / th;
    }
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};

    Color tint = color;
    // Multiplies the renderer's own alpha: 0.5 with an "_Alpha" of 0.5 gives 0.25. Without the
    // property it is unchanged.
    tint.a *= properties.GetFloat("_Alpha").value_or(1.0f);
    Color add = properties.GetColor("_AddColor").value_or(Color::Clear());

    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 screen = camera->WorldToScreenPoint(toWorld.TransformPoint(corners[i]));
        quad[i] = {{screen.x, screen.y}, uvs[i], tint};
    }
    // The added colour is scaled by its alpha here and passed with alpha 0, so it brightens texels
    // without making them more opaque: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0).
    DrawCommand& command =
        out.Add(sprite->texture, std::nullopt, 0, {add.r * add.a, add.g * add.a, add.b * add.a, 0});
    // Corners 3, 2, 1 and 1, 0, 3 form two triangles that share the diagonal from lower-right to
    // upper-left.
    command.vertices.assign({quad[3], quad[2], quad[1], quad[1], quad[0], quad[3]});
    // Mask ranges are tested against the key's outer layer and order, so a renderer in a sorting
    // group is masked by the group's place, not its own.
    command.mask = SpriteMask::Gather(SortKey(), *camera, maskInteraction);
}

}  // namespace engine
