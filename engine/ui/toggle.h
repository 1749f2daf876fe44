#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An on/off control: a click flips it while it is interactable. Its graphic (a check mark)
// shows only while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn; }
    // Raises the value-changed event when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* CheckGraphic() const { return graphic.Get(); }
    void SetCheckGraphic(Graphic* value);
    UiEvent<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void showGraphic(bool instant);

    bool isOn = false;
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;
};

}  // namespace engine
