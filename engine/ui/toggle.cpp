/*
 * Keeps an on/off value and fades the graphic to match. A click or SetIsOn fades it and then
 * notifies listeners, while enabling the control or swapping the graphic shows the state at once
 * and raises nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/pointer_event.h"

namespace engine {

Toggle::Toggle(const Toggle& other) : Selectable(other), isOn(other.isOn), graphic(other.graphic) {}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // The constructor copied a reference to the source's graphic; this exchanges it through the
    // clone map.
    graphic = map.Remap(graphic);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    // Value and fade come first, so listeners already read the new state.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    showGraphic(false);
}

void Toggle::SetCheckGraphic(Graphic* value) {
    graphic = value;
    showGraphic(true);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showGraphic(true);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) {
        g->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : Colors().fadeDuration, true);
    }
}

}  // namespace engine
