#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit {

// A button of the layout test scene whose image colour moves to another one over a second,
// in hue, saturation and value.
class TestColorButton : public engine::Component {
public:
    static constexpr float changeTime = 1.0f;

    // Ignored while a change runs.
    void ChangeColor(engine::Color rgb);
    bool IsChangingColor() const { return isChangingColor; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void applyColor();

    // Hue, saturation and value in the red, green and blue channels.
    engine::Color initColorHsv;
    engine::Color currentColorHsv;
    engine::Color nextColorHsv;
    bool isChangingColor = false;
    float totalTime = 0;
};

}  // namespace Zavel::Scenes::DeckEdit
