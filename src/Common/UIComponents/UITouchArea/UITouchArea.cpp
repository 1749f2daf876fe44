/*
 * Passes pointer events to the action set for their kind, with both points converted by toLocal
 * and the movement multiplied by ReferenceScale.
 */
#include "Common/UIComponents/UITouchArea/UITouchArea.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Zavel::Common::UIComponents {

namespace {

constexpr float kReferenceWidth = 640;
constexpr float kReferenceHeight = 1136;

}  // namespace

float UITouchArea::ReferenceScale(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Avoids dividing by a zero size.
    if (w <= 0 || h <= 0) {
        return 1;
    }
    // A 1080 x 2400 screen has ratio 0.45, below 0.563, and scales by 640 / 1080 = 0.593; a 1536 x
    // 2048 one has 0.75 and scales by 1136 / 2048 = 0.555.
    if (w / h < kReferenceWidth / kReferenceHeight) {
        return kReferenceWidth / w;
    }
    return kReferenceHeight / h;
}

void UITouchArea::report(const Action& action, const engine::PointerEvent& e) const {
    // Calling an empty std::function would throw.
    if (!action) {
        return;
    }
    const float scale = ReferenceScale(engine::Screen::Width(), engine::Screen::Height());
    action(InputData{toLocal(e.pressPosition),
                     {e.delta.x * scale, e.delta.y * scale},
                     toLocal(e.position),
                     e.pointerId});
}

engine::Vec2 UITouchArea::toLocal(engine::Vec2 screen) const {
    // Without a main camera the screen point itself serves as the world point.
    engine::Vec3 world{screen.x, screen.y, 0};
    if (engine::Camera* camera = engine::Camera::Main()) {
        world = camera->ScreenToWorldPoint(world);
    }
    const engine::Vec3 local = Owner().GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

}  // namespace Zavel::Common::UIComponents
