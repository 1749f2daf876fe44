/*
 * Keeps a selected state in step with a button's sprite and a label's color. Initialize hangs two
 * callbacks on the button: a click flips the state, redraws and reports to the listener, while a
 * color reset only redraws. Button and label are looked up at each use, and a missing one is
 * skipped.
 */
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"

#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {

void UIToggleButton::Initialize(StateChanged stateChanged, bool selected,
                                const std::optional<std::string>& buttonLabelText, int index) {
    Index = index;
    IsSelected = selected;
    onStateChanged = std::move(stateChanged);
    // Through a reference, so that a button outliving its toggle calls nothing stale.
    const engine::Ref<UIToggleButton> self(this);
    if (UIButton* b = button.Get()) {
        b->SetOnClickAction([self] {
            if (UIToggleButton* toggle = self.Get()) {
                // State and look change before the report, so the listener already reads the new
                // IsSelected, and a ChangeState call made inside it has the last word.
                toggle->IsSelected = !toggle->IsSelected;
                toggle->redraw();
                if (toggle->onStateChanged) {
                    toggle->onStateChanged(*toggle);
                }
            }
        });
        b->OnResetColor = [self] {
            if (UIToggleButton* toggle = self.Get()) {
                toggle->redraw();
            }
        };
    }
    if (UIText::UIText* text = label.Get(); text && buttonLabelText) {
        text->SetText(*buttonLabelText);
    }
    // Shows the starting state without calling the listener.
    redraw();
}

void UIToggleButton::ChangeState(bool selected) {
    IsSelected = selected;
    redraw();
}

void UIToggleButton::SetInteractable(bool isInteractable) {
    if (UIButton* b = button.Get()) {
        b->SetInteractable(isInteractable);
    }
}

// Sends both references through the clone map, so that a copy redraws its own button and label
// rather than those it was copied from.
void UIToggleButton::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    label = map.Remap(label);
}

void UIToggleButton::redraw() {
    if (UIButton* b = button.Get()) {
        if (engine::Image* image = b->GetImage()) {
            image->SetSprite(IsSelected ? selectedSprite : deselectedSprite);
        }
    }
    if (UIText::UIText* text = label.Get()) {
        text->SetColor(IsSelected ? selectedTextColor : deselectedTextColor);
    }
}

}  // namespace Zavel::Common::UIComponents
