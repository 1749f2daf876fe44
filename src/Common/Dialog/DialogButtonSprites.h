#pragma once

#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Common::Dialog {

// The dialog button images, made once in code as coloured plates: the four standard ones
// ("BtnOk01", "BtnYes01", "BtnNo01", "BtnCancel01") and the title's ("BtnContract01",
// "BtnNoAgree01", "BtnAgree01", "BtnDelete01", "BtnRetry01"); the label a plate stands for
// is drawn by the button's "Label" text.
class DialogButtonSprites {
public:
    enum class Kind { Ok, Yes, No, Cancel, Contract, NoAgree, Agree, Delete, Retry };
    static engine::SpritePtr Get(Kind kind);
    // Shows the plate's label on the button's "Label" text; other sprites clear it.
    static void ApplyLabel(UIComponents::UIButton& button, const engine::SpritePtr& sprite);
};

}  // namespace Zavel::Common::Dialog
