/*
 * Tests one screen point against the graphics of the canvas on the same object and appends a hit
 * for each that passes. The canvas walk supplies each graphic's transform, clip and depth; the
 * canvas supplies the sorting data that its hits share. Hits are added in walk order and are not
 * sorted here.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/render_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_ray.h"

namespace engine {

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& out) const {
    auto* canvas = Owner().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->DrawsItself()) {
        return;
    }
    Camera* camera = canvas->ScreenCamera();
    // A canvas without a camera skips this viewport test.
    if (camera && !camera->PixelRect().Contains(screenPoint)) {
        return;
    }
    RaycastHit base;
    base.camera = camera;
    base.key = canvas->SortKey();
    const auto& registered = RenderRegistry::All();
    auto it =
        std::find(registered.begin(), registered.end(), static_cast<const Renderable*>(canvas));
    // An index of -1 marks a canvas that is not in the registry.
    base.drawIndex = it == registered.end() ? -1 : static_cast<int>(it - registered.begin());
    base.screenPosition = screenPoint;
    ScreenRay ray(screenPoint, camera);
    WalkCanvas(
        *canvas,
        [&](const CanvasVisit& v) {
            if (!v.blocksRaycasts || !v.graphic.RaycastTarget()) {
                return;
            }
            // The clip is compared in screen coordinates, before any ray is cast.
            if (v.clip && !v.clip->Contains(screenPoint)) {
                return;
            }
            std::optional<Vec3> world = ray.HitPlane(v.toWorld);
            if (!world) {
                return;
            }
            // The rectangle is in local coordinates, so testing there also handles rotated and
            // scaled graphics.
            Vec3 local = v.toWorld.Inverse().TransformPoint(*world);
            if (!v.graphic.GetRectTransform().GetRect().Contains({local.x, local.y})) {
                return;
            }
            RaycastHit hit = base;
            hit.object = &v.graphic.Owner();
            hit.depth = v.depth;
            hit.worldPosition = *world;
            out.push_back(hit);
        },
        screenPoint);
}

}  // namespace engine
