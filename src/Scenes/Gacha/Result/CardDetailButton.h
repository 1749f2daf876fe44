#pragma once

#include <functional>

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Gacha::Result {

// A drawn card's button: a tap or a hold of a second plays the tap sound and opens the
// card's details (which then open without a sound of their own).
void SetCardDetailButton(Zavel::Common::UIComponents::UIButton& button,
                         std::function<void()> openDetail);

}  // namespace Zavel::Scenes::Gacha::Result
