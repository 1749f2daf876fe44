/*
 * Keeps a value within two bounds and converts it to and from a fraction of the track. Setters and
 * pointer input end in set, which clamps, redraws the fill and handle, and notifies only when the
 * value changed and the caller asked for it. Pointer input becomes a fraction first, then a value
 * through SetNormalizedValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
}  // namespace

// Listeners stay with the original. The rectangles still point at the original's until OnCloned
// remaps them.
Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      direction(other.direction),
      minValue(other.minValue),
      maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers),
      value(other.value) {}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    updateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    updateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction = d;
    updateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue = v;
    set(value, true);
}

void Slider::SetMaxValue(float v) {
    // The redraw matters even when the value stays: 5 in 0–10 sits at 0.5, and raising the maximum
    // to 20 moves it to 0.25 without an event.
    maxValue = v;
    set(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    // Turning this on rounds the current value at once: 0.6 becomes 1 and raises the event.
    wholeNumbers = v;
    set(value, true);
}

float Slider::clamped(float v) const {
    // The minimum may be larger than the maximum, but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    float next = clamped(v);
    bool changed = next != value;
    value = next;
    updateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Swapped bounds work, as both signs cancel: 7.5 from 10
    // down to 0 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) {
        return 0;
    }
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
    float n = NormalizedValue();
    bool vertical = Vertical(direction);
    bool reversed = Reversed(direction);
    // Changes only the slider's own axis, so the anchors across it keep their values.
    auto setAxis = [vertical](Vec2 v, float a) {
        (vertical ? v.y : v.x) = a;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, so it grows from the end
        // where the minimum lies.
        fill->SetAnchors(setAxis(fill->AnchorMin(), reversed ? 1 - n : 0),
                         setAxis(fill->AnchorMax(), reversed ? 1 : n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        float a = reversed ? 1 - n : n;
        // Both anchors share one point, so the value moves the handle without stretching it.
        handle->SetAnchors(setAxis(handle->AnchorMin(), a), setAxis(handle->AnchorMax(), a));
    }
}

void Slider::followPointer(const PointerEvent& event) {
    RectTransform* track =
        handleRect ? handleRect->ParentRect() : (fillRect ? fillRect->ParentRect() : nullptr);
    if (!track) {
        return;
    }
    Vec2 local;
    if (!track->ScreenPointToLocalPoint(event.position, event.PressCamera(), local)) {
        return;
    }
    Rect r = track->GetRect();
    bool vertical = Vertical(direction);
    float length = vertical ? r.height : r.width;
    if (length <= 0) {
        return;
    }
    // With the track from -50 and 200 wide, a pointer at 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. Beyond the ends SetNormalizedValue clamps it.
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEvent& event) {
    // The base records the press first, so the pressed tint shows even if the value stays.
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable()) {
        // A press on the handle itself keeps the value until the handle is dragged.
        RectTransform* handle = handleRect.Get();
        if (!handle || !handle->ContainsScreenPoint(event.position, event.PressCamera())) {
            followPointer(event);
        }
    }
}

void Slider::OnDrag(PointerEvent& event) {
    if (event.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable()) {
        followPointer(event);
    }
}

void Slider::OnPotentialDrag(PointerEvent& event) {
    // Without a threshold, the smallest movement already changes the value.
    event.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    set(value, false);
}

}  // namespace engine
