/*
 * Declares a dialog with three texts and two buttons that keeps no state of its own beyond its
 * template references. The caller's two actions are passed to Create and live in the button
 * handlers.
 */
#pragma once

#include <functional>
#include <string_view>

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

// The first step of issuing a take-over id: what a take-over does, and OK or cancel.
class AccountMigrationStartSettingDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // Names the template that Create instantiates, which must carry this component.
    static constexpr std::string_view TemplatePath = "Scenes/Setting/Dialogs/MigrationInfoDialog";

    // Either action may be empty; its button then just closes the dialog.
    static AccountMigrationStartSettingDialog* Create(std::function<void()> okButtonAction,
                                                      std::function<void()> onBackAction);

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> contentText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cautionText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    // Has to cover every Ref above.
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Dialogs
