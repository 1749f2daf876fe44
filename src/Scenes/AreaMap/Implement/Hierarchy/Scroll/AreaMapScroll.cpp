/*
 * Sizes and moves the map's scroll content, and sorts touches into one-finger drags and two-finger
 * gestures. Two coordinate spaces meet here: callers speak in field coordinates, while the content
 * is positioned in scaled units relative to `fieldCenterPosition`. SetScrollArea fixes that
 * centre, so it has to run before ScrollTo can aim correctly. On the touch side, the callbacks set
 * up by Initialize collect drag inputs, and OnUpdate judges them by their number once per update.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/animation/tween_shortcuts.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::AreaMap {

namespace {

// Half the reference screen (640 × 1136) beyond the map's objects at the largest scale.
constexpr float kMarginX = 400;
constexpr float kMarginY = 710;
constexpr double kDefaultScaleSeconds = 1.35;
// Frames of one-finger dragging within which a second finger still counts as a gesture.
constexpr int kGraceFrames = 9;

}  // namespace

float AreaMapScroll::pinchScaleCurrent = AreaMapScroll::pinchScaleDefault;

void AreaMapScroll::Initialize() {
    if (scrollArea) {
        engine::Transform& transform = scrollArea->Owner().GetTransform();
        const engine::Vec3 scale = transform.LocalScale();
        transform.SetLocalScale({pinchScaleCurrent, pinchScaleCurrent, scale.z});
    }
    // A steady drag adds no allocation: the lists keep their room from frame to frame.
    dragDataList.reserve(4);
    oldDragDataList.reserve(4);
    if (touchArea) {
        engine::Ref<AreaMapScroll> self(this);
        touchArea->SetDragAction([self](const InputData& input) {
            if (self) {
                self->dragDataList.push_back(input);
            }
        });
        touchArea->SetTouchUpAction([self](const InputData&) {
            if (self) {
                self->tapState = TapState::none;
                self->graceTapCount = 0;
            }
        });
    }
}

// Dividing the margins by the largest scale makes them 400 and 710 units wide again when the
// content is shown at that scale. With `pinchScaleMax` 1.5 and an area from x 0 to 600, the
// content runs from about -266.7 to 866.7: centre 300, width about 1133.3.
void AreaMapScroll::SetScrollArea(const engine::Rect& area) {
    const float xMin = area.x - kMarginX / pinchScaleMax;
    const float xMax = area.XMax() + kMarginX / pinchScaleMax;
    const float yMin = area.y - kMarginY / pinchScaleMax;
    const float yMax = area.YMax() + kMarginY / pinchScaleMax;
    fieldCenterPosition = {(xMax + xMin) * 0.5f, (yMax + yMin) * 0.5f};
    if (scrollArea) {
        scrollArea->SetSizeDelta({xMax - xMin, yMax - yMin});
        const engine::Vec3 scale = scrollArea->Owner().GetTransform().LocalScale();
        // This is the position ScrollTo works out for the field's origin: with centre 300 and
        // scale 0.8 the content goes to x 240.
        scrollArea->SetAnchoredPosition(
            {fieldCenterPosition.x * scale.x, fieldCenterPosition.y * scale.y});
    }
    if (field) {
        // Shifting the field by minus the centre matches the subtraction in ScrollTo; the two must
        // change together.
        field->GetTransform().SetLocalPosition({-fieldCenterPosition.x, -fieldCenterPosition.y, 0});
    }
}

engine::Task AreaMapScroll::ScrollTo(engine::Vec2 targetPosition, float duration) {
    if (!scrollArea) {
        co_return;
    }
    // A scroll asked while another runs replaces it, and a fling does not pull against it.
    if (scrollTween) {
        scrollTween->Kill();
    }
    if (scrollRect) {
        scrollRect->StopMovement();
    }
    // The content moves opposite to the target. With centre 300 and scale 0.8, a target at x 500
    // lies 160 to the right, so the content goes to x -160.
    const engine::Vec3 scale = scrollArea->Owner().GetTransform().LocalScale();
    const float targetX = (targetPosition.x - fieldCenterPosition.x) * scale.x;
    const float targetY = (targetPosition.y - fieldCenterPosition.y) * scale.y;
    const std::shared_ptr<engine::Tween> tween =
        engine::TweenAnchoredPosition(*scrollArea, {-targetX, -targetY}, duration);
    scrollTween = tween;
    // The local `tween` keeps the object alive for this plain pointer, even after a later call has
    // put its own tween into `scrollTween`.
    const engine::Tween* moving = tween.get();
    co_await engine::WaitWhile{[moving] { return moving->IsActive(); }};
}

void AreaMapScroll::ToDefaultPinchScale(std::function<void()> onCallback) {
    // The shared scale changes at once, not when the tween ends, so an area map initialized
    // meanwhile already starts at the default. ScrollTo and SetScrollArea read the content's scale
    // of the moment and are best called after `onCallback`.
    pinchScaleCurrent = pinchScaleDefault;
    if (!scrollArea) {
        if (onCallback) {
            onCallback();
        }
        return;
    }
    engine::SceneObject& content = scrollArea->Owner();
    const float z = content.GetTransform().LocalScale().z;
    engine::TweenLocalScale(content, {pinchScaleDefault, pinchScaleDefault, z},
                            kDefaultScaleSeconds)
        ->SetEasing(engine::Ease::OutQuart)
        .OnComplete(std::move(onCallback));
}

void AreaMapScroll::OnUpdate() {
    const std::size_t count = dragDataList.size();
    // Once a gesture is multi, dropping back to one input does not make it single again; that
    // takes a touch-up, which resets state and count. After nine single updates a second input
    // still switches to multi; after ten it no longer does.
    if (count == 1 && tapState != TapState::multi) {
        tapState = TapState::single;
        ++graceTapCount;
        if (scrollRect) {
            scrollRect->SetHorizontal(true);
            scrollRect->SetVertical(true);
        }
    } else if (count == 2 && graceTapCount <= kGraceFrames) {
        tapState = TapState::multi;
        graceTapCount = 0;
    }
    // Clearing before the swap leaves `dragDataList` empty with its reserved room, while the old
    // list holds the inputs just judged.
    oldDragDataList.clear();
    std::swap(dragDataList, oldDragDataList);
}

void AreaMapScroll::OnCloned(const engine::CloneMap& map) {
    // A copy starts with references to the template's parts; remapping points them at its own,
    // which Initialize then scales and listens to.
    scrollArea = map.Remap(scrollArea);
    field = map.Remap(field);
    touchArea = map.Remap(touchArea);
    scrollRect = map.Remap(scrollRect);
}

}  // namespace Zavel::Scenes::AreaMap
