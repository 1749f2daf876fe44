#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image;

// The tint colours of a control's states; the graphic's own colour is multiplied by them.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Base of the controls (button, toggle, slider, scroll bar, input field): an interactable
// flag that enclosing canvas groups can overrule, a target graphic and a colour tint that
// follows the control's state. The tint is a fade on the graphic, so code that sets the
// graphic's colour itself keeps working.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The flag, and every enclosing canvas group that allows interaction.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image, else null.
    Image* GetImage() const;
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);

    State CurrentState() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of enclosing canvas groups, which announce nothing.
    void OnUpdate() override;
    void OnCloned(const CloneMap& map) override;
    // Shows a state on the target graphic; `instant` skips the fade.
    virtual void ApplyState(State state, bool instant);
    bool IsPointerDown() const { return pointerDown; }

private:
    void refresh(bool instant);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Transition transition = Transition::ColorTint;
    bool pointerDown = false;
    bool pointerInside = false;
    bool stateShown = false;
    State shown = State::Normal;
};

}  // namespace engine
