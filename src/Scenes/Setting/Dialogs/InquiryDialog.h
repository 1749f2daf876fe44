#pragma once

#include <functional>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Dialogs {

// The support dialog of the settings: the player's customer id to copy, and the button that
// opens the support page.
class InquiryDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // `inquiryButtonAction` opens the page; `onBackAction` runs whenever the dialog closes.
    static InquiryDialog* Create(std::function<void()> inquiryButtonAction,
                                 std::function<void()> onBackAction);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> messageText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> notesText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> customerIdLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> customerIdStringText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> copyButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> inquiryButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Dialogs
