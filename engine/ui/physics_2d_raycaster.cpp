/*
 * Turns a screen point into hits on objects found by the installed collider picker. It needs an
 * enabled camera on its own object, with the point inside its pixel rectangle; otherwise it adds
 * nothing. Hits are appended to the caller's list without sorting, carrying the keys needed to
 * order them.
 */
#include "engine/ui/physics_2d_raycaster.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/collider_picker.h"

namespace engine {

void Physics2DRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& out) const {
    auto* camera = Owner().GetComponent<Camera>();
    const ColliderPicker* picker = ColliderPicker::Installed();
    if (!picker || !camera || !camera->IsActiveAndEnabled() ||
        !camera->PixelRect().Contains(screenPoint)) {
        return;
    }
    Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const auto& registered = RenderRegistry::All();
    for (SceneObject* object :
         picker->Pick({world.x, world.y}, eventMask & camera->CullingMask())) {
        if (!object || !object->ActiveInHierarchy()) {
            continue;
        }
        RaycastHit hit;
        hit.object = object;
        hit.camera = camera;
        // Stands for objects without a sprite renderer; where there is one, its sort key replaces
        // the whole key below.
        hit.key.cameraDepth = camera->Depth();
        hit.key.distance = camera->WorldToCameraPoint(object->GetTransform().Position()).z;
        if (auto* renderer = object->GetComponent<SpriteRenderer>()) {
            hit.key = renderer->SortKey();
            // The position in the registry, or -1 for a renderer that isn't registered.
            auto it = std::find(registered.begin(), registered.end(),
                                static_cast<const Renderable*>(renderer));
            hit.drawIndex = it == registered.end() ? -1 : static_cast<int>(it - registered.begin());
        }
        hit.screenPosition = screenPoint;
        hit.worldPosition = {world.x, world.y, object->GetTransform().Position().z};
        out.push_back(hit);
    }
}

}  // namespace engine
