#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {

// A button flipping between a selected and a deselected look on each click.
class UIToggleButton : public engine::Component {
public:
    using StateChanged = std::function<void(UIToggleButton&)>;

    // A null label text leaves the label as authored.
    void Initialize(StateChanged onStateChanged, bool selected,
                    const std::optional<std::string>& buttonLabelText, int index);
    // Changes the look without reporting it.
    void ChangeState(bool selected);
    void SetInteractable(bool isInteractable);

    int Index = 0;
    // Writing it does not redraw.
    bool IsSelected = false;

    // Editor values.
    engine::Ref<UIButton> button;
    engine::Ref<UIText::UIText> label;
    engine::SpritePtr selectedSprite;
    engine::SpritePtr deselectedSprite;
    engine::Color selectedTextColor = engine::Color::White();
    engine::Color deselectedTextColor = engine::Color::White();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void redraw();

    StateChanged onStateChanged;
};

}  // namespace Zavel::Common::UIComponents
