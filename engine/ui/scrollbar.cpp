/*
 * Turns a value and a visible fraction into handle anchors, and pointer drags back into a value.
 * Both value setters and the drag end in set, which clamps, redraws the handle and then notifies
 * if asked. The track is the handle's parent, so without a handle or a parent a drag changes
 * nothing.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {
bool Reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}

// Where a screen point lies along the track, 0–1 in the direction of growing values.
bool TrackFraction(const Scrollbar& bar, const PointerEvent& event, Vec2 screenPoint, float& out) {
    RectTransform* handle = bar.HandleRect();
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    Vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(screenPoint, event.PressCamera(), local)) {
        return false;
    }
    Rect r = track->GetRect();
    float length = bar.IsVertical() ? r.height : r.width;
    if (length <= 0) {
        return false;
    }
    // Subtracting the rectangle's origin makes the track's low edge 0. A point beyond the ends
    // gives less than 0 or more than 1; SetValue clamps the result.
    float f = bar.IsVertical() ? (local.y - r.y) / length : (local.x - r.x) / length;
    out = Reversed(bar.GetDirection()) ? 1 - f : f;
    return true;
}
}  // namespace

// The copy starts without listeners, and its handle is still the original's until OnCloned remaps
// it.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      handleRect(other.handleRect),
      direction(other.direction),
      value(other.value),
      size(other.size) {}

void Scrollbar::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    handleRect = map.Remap(handleRect);
}

bool Scrollbar::IsVertical() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    updateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction = d;
    updateVisuals();
}

void Scrollbar::SetValue(float v) {
    set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    set(v, false);
}

void Scrollbar::SetSize(float v) {
    size = std::clamp(v, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::set(float v, bool notify) {
    float next = std::clamp(v, 0.0f, 1.0f);
    bool changed = next != value;
    value = next;
    updateVisuals();
    // The value is stored and drawn first, so a listener reads the new one, and setting that same
    // value again raises nothing.
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) {
        return;
    }
    // Value 0.25 with size 0.2 spans 0.2 to 0.4; a reversed bar mirrors that to 0.6 to 0.8.
    float start = value * (1 - size), end = start + size;
    if (Reversed(direction)) {
        start = 1 - end;
        end = start + size;
    }
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    if (IsVertical()) {
        min.y = start;
        max.y = end;
    } else {
        min.x = start;
        max.x = end;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnPotentialDrag(PointerEvent& event) {
    event.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEvent& event) {
    float f;
    grabOffset = 0;
    // The hold is taken where the finger came down: the drag begins only past the threshold,
    // and the handle must not lag the finger by that distance.
    if (IsInteractable() && TrackFraction(*this, event, event.pressPosition, f)) {
        float handleStart = value * (1 - size);
        // At value 0.5 and size 0.2 the handle starts at 0.4, so a press at 0.45 holds it 0.05 in;
        // dragging to 0.65 then gives (0.65 - 0.05) / 0.8 = 0.75. A press outside the handle takes
        // it by its middle.
        grabOffset = f >= handleStart && f <= handleStart + size ? f - handleStart : size / 2;
    }
}

void Scrollbar::OnDrag(PointerEvent& event) {
    float f;
    if (!IsActiveAndEnabled() || !IsInteractable() ||
        !TrackFraction(*this, event, event.position, f)) {
        return;
    }
    float room = 1 - size;
    // A handle as long as the track has no room to move, and dividing by that room would fail.
    SetValue(room <= 0 ? 0 : (f - grabOffset) / room);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

}  // namespace engine
