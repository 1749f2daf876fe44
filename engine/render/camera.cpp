/*
 * Keeps the list of enabled cameras and converts points between world, camera, viewport and screen
 * space. World points go through the camera's own axes to the viewport and then to pixels; the way
 * back undoes the same steps. PixelRect and Aspect read the screen size at each call, so results
 * follow a resized window.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/render_error.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    for (Camera* camera : cameras) {
        if (camera->taggedMain) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::Enabled() {
    return EnabledCameras();
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

// Covers a camera destroyed while still enabled, which would leave a dangling pointer in the list.
Camera::~Camera() {
    std::erase(EnabledCameras(), this);
}

void Camera::SetOrthographicSize(float size) {
    // Written as !(size > 0) so that NaN is refused as well.
    if (!(size > 0) || !std::isfinite(size)) {
        throw RenderError("a camera's orthographic size must be positive, not " +
                          std::to_string(size));
    }
    orthographicSize = size;
}

void Camera::SetViewportRect(Rect rect) {
    // Edges are clamped, not the size: x -0.25 with width 0.5 becomes x 0 with width 0.25. A rect
    // wholly off the screen collapses to no area and throws, leaving the old one in place.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f), y1 = std::clamp(rect.YMax(), 0.0f, 1.0f);
    if (!(x1 > x0) || !(y1 > y0)) {
        throw RenderError("a camera's viewport must overlap the screen with some area");
    }
    viewportRect = {x0, y0, x1 - x0, y1 - y0};
}

void Camera::SetDepth(float value) {
    if (!std::isfinite(value)) {
        throw RenderError("a camera's depth must be a finite number");
    }
    depth = value;
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested first, as shifting a 32-bit value by 32 or more, or by a negative count,
    // is undefined.
    return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w,
            viewportRect.height * h};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    // A screen of no size still gets a usable aspect instead of a division by zero.
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

Vec3 Camera::WorldToCameraPoint(Vec3 world) const {
    const Transform& t = Owner().GetTransform();
    // Scale is left out: a camera's view does not stretch with its object.
    return t.Rotation().Inverse().Rotate(world - t.Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = WorldToCameraPoint(world);
    float halfHeight = orthographicSize, halfWidth = orthographicSize * Aspect();
    // With size 5 and aspect 2 the half width is 10, so local (5, -5) gives (0.75, 0). z passes
    // through in world units.
    return {local.x / (2 * halfWidth) + 0.5f, local.y / (2 * halfHeight) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float halfHeight = orthographicSize, halfWidth = orthographicSize * Aspect();
    Vec3 local{(viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight,
               viewport.z};
    const Transform& t = Owner().GetTransform();
    return t.Position() + t.Rotation().Rotate(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect pixels = PixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect pixels = PixelRect();
    // The same one-pixel floor as in Aspect keeps an empty viewport from dividing by zero.
    Vec3 v{(screen.x - pixels.x) / std::max(pixels.width, 1.0f),
           (screen.y - pixels.y) / std::max(pixels.height, 1.0f), screen.z};
    return ViewportToWorldPoint(v);
}

}  // namespace engine
