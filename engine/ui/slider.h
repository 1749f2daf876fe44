#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle and a handle that are
// anchored to the value, and set by pressing or dragging along the slider.
class Slider : public Selectable, public DragHandler, public PotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // The value is clamped again after a change of bounds.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    // Clamped to the bounds (and rounded with whole numbers); raises the value-changed event
    // when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    UiEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    float clamped(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void followPointer(const PointerEvent& event);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    UiEvent<float> onValueChanged;
};

}  // namespace engine
