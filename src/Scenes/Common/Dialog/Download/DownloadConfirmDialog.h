/*
 * Declares the download choice dialog and the parameter block that configures it. The caller fills
 * CreateParameter and passes it to CreateDialog, which moves the callbacks into the button
 * handlers.
 */
#pragma once

#include <functional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog::Download {

// Asks which set of content to download, showing both sizes; either button closes it.
class DownloadConfirmDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // The sizes default to 0 and are shown as given, while the labels are finished text, not
    // message ids.
    struct CreateParameter {
        float standardDownloadSize = 0;  // megabytes
        float allDownloadSize = 0;       // megabytes
        std::string ButtonLeftText;
        std::string ButtonRightText;
        // Runs before the dialog closes, so it may still find the dialog on screen.
        std::function<void()> OnClickLeftButton;   // required
        std::function<void()> OnClickRightButton;  // required
    };

    // Takes the parameter by value, so a caller can move it in and need not keep it alive.
    static void CreateDialog(CreateParameter parameter);
    // Also usable from outside to dismiss the dialog; neither callback runs then.
    void Close();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textBodyBorderUp;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textBodyBorderDown;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonBottomLeft;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> buttonLeftText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonBottomRight;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> buttonRightText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Dialog::Download
