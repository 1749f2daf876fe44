#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

// An orthographic camera looking along its object's +z. It sees orthographicSize world units
// from its centre to the top of its viewport; the width follows the viewport's aspect.
// Before drawing what it sees, it clears its viewport to its clear colour.
// Points: screen in pixels (origin lower-left), viewport normalised to the camera's rect;
// z is the distance in front of the camera in both.
class Camera : public Component {
public:
    // The first enabled camera tagged main, else the first enabled one; null when none is.
    static Camera* Main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);  // must be positive
    // Normalised to the screen; clamped to the unit square, and must keep an area.
    Rect ViewportRect() const { return viewportRect; }
    void SetViewportRect(Rect rect);
    float Depth() const { return depth; }
    void SetDepth(float value);  // must be finite
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value) { clearColor = value; }
    // Bit n set: objects on layer n are drawn by this camera.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    bool SeesLayer(int layer) const;
    bool IsTaggedMain() const { return taggedMain; }
    void SetTaggedMain(bool value) { taggedMain = value; }

    Rect PixelRect() const;  // the viewport in screen pixels
    float Aspect() const;    // viewport width / height in pixels

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // The world point in the camera's own axes (x right, y up, z ahead).
    Vec3 WorldToCameraPoint(Vec3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 5;
    Rect viewportRect{0, 0, 1, 1};
    float depth = 0;
    Color clearColor = Color::Black();
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool taggedMain = false;
};

}  // namespace engine
