/*
 * Declares the dialog that takes a password twice and hands the issued id to its caller. Check
 * holds the rules and touches no dialog state, validate adds the message box, and the open and OK
 * steps call validate before they store or send anything. The two entries and the issued id are
 * the state those steps share.
 */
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
namespace Zavel::Scenes::Common::Dialog {
class TextInputDialog;
}

namespace Zavel::Scenes::Setting::Dialogs {

// Sets the take-over password, typed twice, and issues the take-over id under it. Neither
// entry outlives the dialog.
class AccountMigrationPasswordSettingDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static constexpr std::string_view TemplatePath =
        "Scenes/Setting/Dialogs/PasswordRegistrationDialog";
    // Counted in bytes by Check; a password of exactly 4 is accepted.
    static constexpr int passwordLengthMin = 4;
    // Passed to both input dialogs as their length limit.
    static constexpr int passwordLengthMax = 12;

    // `okButtonAction` receives the issued id.
    static AccountMigrationPasswordSettingDialog* Create(
        std::function<void(const std::string&)> okButtonAction, std::function<void()> onBackAction);

    // The message id that refuses the pair, or null when it is accepted.
    static const char* Check(const std::string& first, const std::string& second);

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> messageText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> notesText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> passwordLabelText;
    // Shown until the first entry is accepted, then replaced by `inputStringText`.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> inputGuideText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> inputStringText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> reEnterLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> reEnterGuideText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> reEnterStringText;
    // Shown once the first entry is accepted; `reEnterPasswordDisable` is its opposite, and the
    // two are switched together.
    engine::Ref<engine::SceneObject> reEnterPasswordActive;
    engine::Ref<engine::SceneObject> reEnterPasswordDisable;
    engine::Ref<Zavel::Common::UIComponents::UIButton> inputButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> reEnterButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    // Not interactable until a second entry has matched the first.
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Runs once from Create, after the actions are stored.
    void initialize();
    // Shows the refusal and returns false when the pair is refused.
    static bool validate(const std::string& first, const std::string& second);
    void openInput();
    void openReEnter();
    void onOk();

    std::function<void(const std::string&)> okButtonAction;
    std::function<void()> onBackAction;
    // Kept so that the accepting callback can close the input dialog it was called from.
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> passwordInputDialog;
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> passwordReEnterDialog;
    // Set only from an accepted entry and cleared when the id has been issued.
    std::string password;
    std::string confirmPassword;
    // Carries the id from the response to the confirmation of the message.
    std::string migrationNumber;
};

}  // namespace Zavel::Scenes::Setting::Dialogs
