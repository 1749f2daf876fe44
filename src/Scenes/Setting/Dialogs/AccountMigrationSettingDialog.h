#pragma once

#include <functional>
#include <string>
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

// Shows the issued take-over id, copies it, or withdraws it so that a new one can be issued.
class AccountMigrationSettingDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static constexpr std::string_view TemplatePath =
        "Scenes/Setting/Dialogs/MigrationAccountIssueDialog";

    // `okButtonAction` runs after a withdrawal (issuing starts again), `onBackAction` on close.
    static AccountMigrationSettingDialog* Create(std::function<void()> okButtonAction,
                                                 std::function<void()> onBackAction,
                                                 const std::string& migrationNumber);

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> migrationLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> migrationStringText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> passwordLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> notesText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> copyButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> passwordResetButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void resetMigration();

    std::function<void()> okButtonAction;
};

}  // namespace Zavel::Scenes::Setting::Dialogs
