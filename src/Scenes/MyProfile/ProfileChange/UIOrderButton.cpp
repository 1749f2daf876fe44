/*
 * Toggles the sort direction on a tap, swaps the sprite to match and then tells the owner. Init
 * must run before the button reacts to taps.
 */
#include "Scenes/MyProfile/ProfileChange/UIOrderButton.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

void UIOrderButton::Init(OrderType defaultOrderType, std::function<void()> callback) {
    Order = defaultOrderType;
    clickCallback = std::move(callback);
    engine::Ref<UIOrderButton> self(this);
    if (button) {
        button->SetOnClickAction([self] {
            if (!self) {
                return;
            }
            // Order changes before the callback runs, because the popup's callback rebuilds its
            // list from Order. After a Desc start, the first tap gives Asc.
            self->Order = self->Order == OrderType::Asc ? OrderType::Desc : OrderType::Asc;
            self->showOrder();
            if (self->clickCallback) {
                self->clickCallback();
            }
        });
    }
    showOrder();
}

void UIOrderButton::showOrder() {
    if (image) {
        image->SetSprite(Order == OrderType::Desc ? descButtonSprite : ascButtonSprite);
    }
}

// The button and image must be the copy's own; the sprites are kept as copied.
void UIOrderButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    button = map.Remap(button);
    image = map.Remap(image);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
