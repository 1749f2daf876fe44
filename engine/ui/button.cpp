/*
 * Raises the click event for primary-button clicks while the button is active, enabled and
 * interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

}  // namespace engine
