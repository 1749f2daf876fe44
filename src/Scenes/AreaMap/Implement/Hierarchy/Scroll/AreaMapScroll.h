#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/task.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
class Tween;
}  // namespace engine

namespace Zavel::Scenes::AreaMap {

// The area map's scroll view: sizes its content to the map's objects plus a margin, keeps the
// map at its display scale, scrolls to a point of the field on request, and tells one-finger
// drags from two-finger gestures. The drag, its fling and its elastic ends are the engine
// scroll view's; two fingers never zoom.
class AreaMapScroll : public engine::Component {
public:
    enum class TapState { none = 0, single = 1, multi = 2 };

    static constexpr float pinchScaleDefault = 0.8f;
    // Process-wide, so the next area map starts at the scale this one left.
    static float pinchScaleCurrent;

    // Takes the template's parts: scales the content and listens to the touch area.
    void Initialize();
    // `area` is in field coordinates; margins follow `pinchScaleMax`.
    void SetScrollArea(const engine::Rect& area);
    // Brings `targetPosition` (field coordinates) to the middle of the view; ends on arrival.
    engine::Task ScrollTo(engine::Vec2 targetPosition, float duration);
    void ToDefaultPinchScale(std::function<void()> onCallback);

    TapState CurrentTapState() const { return tapState; }
    engine::Vec2 FieldCenterPosition() const { return fieldCenterPosition; }

    // Template.
    engine::Ref<engine::RectTransform> scrollArea;
    engine::Ref<engine::SceneObject> field;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<engine::ScrollRect> scrollRect;
    float pinchScaleMax = 1.5f;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    using InputData = Zavel::Common::UIComponents::UITouchArea::InputData;

    std::vector<InputData> dragDataList;
    std::vector<InputData> oldDragDataList;
    engine::Vec2 fieldCenterPosition;
    TapState tapState = TapState::none;
    int graceTapCount = 0;
    std::shared_ptr<engine::Tween> scrollTween;
};

}  // namespace Zavel::Scenes::AreaMap
