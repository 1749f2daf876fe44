/*
 * Gives a button a hold action that runs the caller's callback and drops the click that would
 * follow.
 */
#include "Scenes/DeckEdit/DetailLongPress.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::DeckEdit {

void SetDetailLongPress(Zavel::Common::UIComponents::UIButton& button, std::function<void()> open) {
    engine::Ref<Zavel::Common::UIComponents::UIButton> held = &button;
    button.SetLongPressAction(
        [held, open = std::move(open)] {
            // The button is tested because the action holds only a reference, and an empty
            // callback is allowed.
            if (held) {
                held->CancelNextClick();
            }
            if (open) {
                open();
            }
        },
        DetailLongPressSeconds);
}

}  // namespace Zavel::Scenes::DeckEdit
