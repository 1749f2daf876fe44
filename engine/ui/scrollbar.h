#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A scroll position from 0 to 1 shown by a handle whose length is the visible fraction;
// dragging the handle sets the position. Scroll views drive it and follow it.
class Scrollbar : public Selectable,
                  public BeginDragHandler,
                  public DragHandler,
                  public PotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    bool IsVertical() const;

    float Value() const { return value; }
    // Clamped to 0–1; raises the value-changed event when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size; }
    void SetSize(float v);  // clamped to 0–1
    UiEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void set(float v, bool notify);
    void updateVisuals();

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0;
    float size = 0.2f;
    // Where in the handle the drag took hold, as a fraction of the track.
    float grabOffset = 0;
    UiEvent<float> onValueChanged;
};

}  // namespace engine
