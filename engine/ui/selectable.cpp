/*
 * Turns pointer events, the interactable flag and canvas groups into one of four states and tints
 * the target graphic to match. Handlers and setters change a field and call refresh, which works
 * out the state anew and hands it to ApplyState only when it differs from the one last shown.
 * Clearing stateShown forces the next refresh through.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      colors(other.colors),
      transition(other.transition) {}

void Selectable::OnCloned(const CloneMap& map) {
    targetGraphic = map.Remap(targetGraphic);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    // The state may be the same as before, but the new graphic has not been tinted for it yet;
    // without this, refresh would return early.
    stateShown = false;
    refresh(true);
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(targetGraphic.Get());
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    stateShown = false;
    refresh(true);
}

void Selectable::SetTransition(Transition value) {
    transition = value;
    stateShown = false;
    refresh(true);
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides the pointer's position,
    // so a control held down stays pressed while the pointer is off it.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pointerDown) {
        return State::Pressed;
    }
    return pointerInside ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsInteractable()) {
        return;
    }
    pointerDown = true;
    refresh(false);
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (event.button != PointerButton::Primary) {
        return;
    }
    // Cleared even when the control stopped being interactable during the press, or it would show
    // as pressed once enabled again.
    pointerDown = false;
    refresh(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside = true;
    refresh(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside = false;
    refresh(false);
}

void Selectable::OnEnable() {
    stateShown = false;
    refresh(true);
}

void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
    stateShown = false;
    // White leaves the graphic's own colour unchanged, so a disabled component leaves no tint
    // behind.
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) {
        g->CrossFadeColor(Color::White(), 0, true, true);
    }
}

void Selectable::OnUpdate() {
    refresh(false);
}

void Selectable::refresh(bool instant) {
    // The flags are still recorded while inactive; OnEnable shows the resulting state.
    if (!IsActiveAndEnabled()) {
        return;
    }
    State state = CurrentState();
    if (stateShown && state == shown) {
        return;
    }
    shown = state;
    stateShown = true;
    ApplyState(state, instant);
}

void Selectable::ApplyState(State state, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) {
        return;
    }
    Color c = state == State::Disabled      ? colors.disabled
              : state == State::Pressed     ? colors.pressed
              : state == State::Highlighted ? colors.highlighted
                                            : colors.normal;
    // The multiplier scales alpha too: 0.5 turns the default disabled alpha of 0.5 into 0.25.
    c = c * Color{colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier,
                  colors.colorMultiplier};
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace engine
