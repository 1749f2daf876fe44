#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A control that raises its click event on a click while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<>& OnClick() { return onClick; }
    void OnPointerClick(PointerEvent& event) override;

private:
    UiEvent<> onClick;
};

}  // namespace engine
