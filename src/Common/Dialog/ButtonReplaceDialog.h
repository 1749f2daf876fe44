#pragma once

#include <functional>
#include <string_view>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Common::Dialog {

// The general dialog: a title, a body and four optional buttons, configured per call.
class ButtonReplaceDialog : public DialogBase {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Common/Dialog/UITemplates/ButtonReplaceDialog";

    struct CreateOption {
        // A null sprite hides that button.
        engine::SpritePtr MainCenterButtonSprite;
        engine::SpritePtr BottomLeftButtonSprite;
        engine::SpritePtr BottomCenterButtonSprite;
        engine::SpritePtr BottomRightButtonSprite;
        std::function<void()> OnMainCenterButton;
        std::function<void()> OnBottomLeftButton;
        std::function<void()> OnBottomCenterButton;
        std::function<void()> OnBottomRightButton;
        // Whether a button press also closes the dialog.
        bool IsAutoDialogClose = true;
    };

    // Null texts show as empty.
    static ButtonReplaceDialog* CreateDialog(const char* titleText, const char* bodyText,
                                             const CreateOption& option);
    void Close();

    static engine::SpritePtr CreateOkButtonSprite();
    static engine::SpritePtr CreateYesButtonSprite();
    static engine::SpritePtr CreateNoButtonSprite();
    static engine::SpritePtr CreateCancelButtonSprite();

    // Set by the template.
    engine::Ref<UIComponents::UIText::UIText> textTitle;
    engine::Ref<UIComponents::UIText::UIText> textBody;
    engine::Ref<UIComponents::UIButton> buttonMainCenter;
    engine::Ref<UIComponents::UIButton> buttonBottomLeft;
    engine::Ref<UIComponents::UIButton> buttonBottomCenter;
    engine::Ref<UIComponents::UIButton> buttonBottomRight;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Common::Dialog
