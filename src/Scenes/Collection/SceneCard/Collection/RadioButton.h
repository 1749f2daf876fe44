#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

class ToggleButton;

// One choice among the toggles below it: a tap on another toggle selects it and announces
// it; a tap on the selected one announces nothing, nor does selecting in code.
class RadioButton : public engine::Component {
public:
    using ChangeEvent = engine::UiEvent<ToggleButton*>;

    void SetToggleOn(ToggleButton* button);
    // The first toggle of that id; none changes nothing.
    void SetToggleOn(const std::string& id);
    ChangeEvent& OnValueChanged() { return onValueChanged; }
    ToggleButton* SelectedToggleButton() const { return selectedToggleButton.Get(); }
    const std::vector<engine::Ref<ToggleButton>>& Toggles();

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onPressToggleButton(ToggleButton* button);
    // The toggles below, in hierarchy order, once: at creation or at the first use.
    void ensureToggles();

    ChangeEvent onValueChanged;
    std::vector<engine::Ref<ToggleButton>> toggleButtonList;
    engine::Ref<ToggleButton> selectedToggleButton;
    bool isCollected = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
