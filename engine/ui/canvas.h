#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace engine {

// The root of a UI tree and what draws it. An overlay canvas covers the screen and draws
// over everything drawn through cameras, by sorting order; a camera canvas stands in front
// of its camera at the plane distance and sorts with the sprites by sorting layer and order
// (without a camera it draws as an overlay). A root canvas sizes its own rectangle to the
// screen divided by its scaler's scale, so world units of an overlay canvas are screen
// pixels. A nested canvas draws inside the one above it unless it overrides the sorting.
class Canvas : public Component, public Renderable {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value) { renderMode = value; }
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    int SortingLayerId() const { return sortingLayerId; }
    void SetSortingLayerId(int id);  // throws RenderError for an unknown layer
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    // The nearest enabled canvas above this one, or null for a root canvas.
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // A root canvas or a nested one that overrides the sorting: it draws by itself.
    bool DrawsItself() const;
    // Screen pixels per canvas unit, from the root canvas's scaler (1 without one).
    float ScaleFactor() const;
    // The camera that brings this canvas to the screen; null when it draws as an overlay.
    Camera* ScreenCamera() const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Fits a root canvas's rectangle to the screen and runs the layouts of its tree, unless
    // nothing that sizes UI changed since they last ran.
    void UpdateLayout() const;
    // UpdateLayout of every enabled root canvas.
    static void UpdateAll();
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

    RenderKey SortKey() const override;
    Camera* RenderCamera() const override { return ScreenCamera(); }
    void Emit(DrawList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override { worldCamera = map.Remap(worldCamera); }

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingLayerId = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // What the last layout run started from: the tree's revision and the safe area.
    mutable std::optional<std::uint64_t> laidOutRevision;
    mutable Rect laidOutSafeArea;
};

}  // namespace engine
