#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_event.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Collection::SceneCard::Collection {

// A button that keeps an on state, shown by its picture or a mark; a tap flips it (when it
// is set to) and is then announced. Setting the state announces nothing.
class ToggleButton : public engine::Component {
public:
    using PressEvent = engine::UiEvent<ToggleButton*>;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    PressEvent& OnPressButton() { return onPressButton; }

    // Template.
    std::string id;
    bool isToggleOnTap = true;
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;
    engine::Ref<engine::Image> onImage;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void apply();

    PressEvent onPressButton;
    bool isOn = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
