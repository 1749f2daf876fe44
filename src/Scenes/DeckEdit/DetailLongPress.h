#pragma once

#include <functional>

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit {

// A card or slot held this long opens its detail popup.
inline constexpr float DetailLongPressSeconds = 1.0f;

// Makes a hold of `button` open a detail. The click its release would bring is cancelled, so
// holding a card to read it never also chooses it or changes the view.
void SetDetailLongPress(Zavel::Common::UIComponents::UIButton& button, std::function<void()> open);

}  // namespace Zavel::Scenes::DeckEdit
