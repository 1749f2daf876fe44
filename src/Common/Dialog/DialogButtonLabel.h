#pragma once

#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Common::Dialog {

// The dialog button pictures are plain plates; the words each stands for are drawn over it by
// the button's "Label" text, chosen by the picture's name ("BtnOk01" reads "OK").
class DialogButtonLabel {
public:
    // Shows the label of the button's picture; a picture without one clears it.
    static void Apply(UIComponents::UIButton& button, const engine::SpritePtr& sprite);
};

}  // namespace Zavel::Common::Dialog
