/*
 * Collects a password in two separate input dialogs, checks the pair, and requests a migration id
 * with it. The re-entry field is unlocked by an accepted first entry, and the OK button by a
 * matching second one. The server's id is kept until the player confirms the completion message,
 * then the dialog is destroyed and the id goes to the caller. Callbacks hold the dialog through a
 * Ref and test it, since it may be gone by the time they run.
 */
#include "Scenes/Setting/Dialogs/AccountMigrationPasswordSettingDialog.h"

#include <algorithm>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::Dialogs {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

// Compares plain ASCII ranges, so the locale has no influence and the bytes of a multi-byte UTF-8
// letter fail. An empty string would pass, which is why Check tests for that first.
bool isAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Swaps the guide for as many asterisks as the entry is long: \"abcd1\" shows as \"*****\".
// Accepted entries are ASCII only, so the byte count equals the character count.
void showMasked(Zavel::Common::UIComponents::UIText::UIText& guide,
                Zavel::Common::UIComponents::UIText::UIText& text, std::size_t length) {
    guide.Owner().SetActive(false);
    text.Owner().SetActive(true);
    text.SetText(std::string(length, '*'));
}
}  // namespace

// The first failing test decides the message, so the order matters. \"a!\" is refused for its
// length (0002) before its characters are looked at, \"ab1!\" for its characters (011), and
// \"abcd\" with \"abce\" for the mismatch (012). The upper length is not tested here; it is given
// to the input dialogs.
const char* AccountMigrationPasswordSettingDialog::Check(const std::string& first,
                                                         const std::string& second) {
    if (first.empty()) {
        return "G_setting_account_pass_011";
    }
    // The cast avoids comparing a signed with an unsigned number.
    if (first.size() < static_cast<std::size_t>(passwordLengthMin)) {
        return "G_account_migration_error_0002";
    }
    if (!isAlphanumeric(first)) {
        return "G_setting_account_pass_011";
    }
    if (first != second) {
        return "G_setting_account_pass_012";
    }
    return nullptr;
}

// Keeps the message box out of Check, which only decides. The callers stop on false, so a refused
// entry is neither stored nor sent.
bool AccountMigrationPasswordSettingDialog::validate(const std::string& first,
                                                     const std::string& second) {
    if (const char* refusal = Check(first, second)) {
        SystemDialog::CreateOkDialogFromMessageMasterId(refusal, nullptr);
        return false;
    }
    return true;
}

AccountMigrationPasswordSettingDialog* AccountMigrationPasswordSettingDialog::Create(
    std::function<void(const std::string&)> okButtonAction, std::function<void()> onBackAction) {
    auto* dialog =
        engine::Runtime::Current().Templates().Instantiate<AccountMigrationPasswordSettingDialog>(
            TemplatePath);
    dialog->okButtonAction = std::move(okButtonAction);
    dialog->onBackAction = std::move(onBackAction);
    // Wires the buttons and sets the starting state; the handlers read the stored actions only
    // when clicked.
    dialog->initialize();
    return dialog;
}

void AccountMigrationPasswordSettingDialog::initialize() {
    titleText->SetTextFromMessageMasterId("G_setting_account_pass_001");
    messageText->SetTextFromMessageMasterId("G_setting_account_pass_002");
    notesText->SetTextFromMessageMasterId("G_setting_account_pass_003");
    passwordLabelText->SetTextFromMessageMasterId("G_setting_account_pass_004");
    inputGuideText->SetTextFromMessageMasterId("G_setting_account_pass_006");
    reEnterLabelText->SetTextFromMessageMasterId("G_setting_account_pass_005");
    reEnterGuideText->SetTextFromMessageMasterId("G_setting_account_pass_007");
    // At the start both guides stand in for the masked texts, OK is locked, and the re-entry field
    // shows its disabled object.
    inputStringText->Owner().SetActive(false);
    reEnterStringText->Owner().SetActive(false);
    okButton->SetInteractable(false);
    reEnterPasswordActive->SetActive(false);
    reEnterPasswordDisable->SetActive(true);

    engine::Ref<AccountMigrationPasswordSettingDialog> self(this);
    inputButton->SetOnClickAction([self] {
        if (self) {
            self->openInput();
        }
    });
    reEnterButton->SetOnClickAction([self] {
        if (self) {
            self->openReEnter();
        }
    });
    cancelButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // The action is copied out first because the member belongs to the dialog being destroyed.
        auto back = self->onBackAction;
        engine::SceneObject::Destroy(&self->Owner());
        if (back) {
            back();
        }
    });
    okButton->SetOnClickAction([self] {
        if (self) {
            self->onOk();
        }
    });
}

void AccountMigrationPasswordSettingDialog::openInput() {
    engine::Ref<AccountMigrationPasswordSettingDialog> self(this);
    passwordInputDialog = TextInputDialog::CreateFromMessageMasterId(
        "G_setting_account_pass_004", "G_setting_account_pass_008", std::nullopt, passwordLengthMax,
        [self](const std::string& text) {
            // There is no second entry yet, so the text is paired with itself: the empty, length
            // and character tests apply and the mismatch test cannot fail. A refusal returns
            // before the input dialog is destroyed below.
            if (!self || !validate(text, text)) {
                return;
            }
            self->password = text;
            // Only an accepted first entry gets here, so re-entry always has a password to be
            // compared with.
            self->reEnterPasswordActive->SetActive(true);
            self->reEnterPasswordDisable->SetActive(false);
            showMasked(*self->inputGuideText, *self->inputStringText, text.size());
            // The input dialog is closed from here, and may already be gone.
            if (self->passwordInputDialog) {
                engine::SceneObject::Destroy(&self->passwordInputDialog->Owner());
            }
        },
        nullptr, TextInputDialog::InputMode::Password);
}

void AccountMigrationPasswordSettingDialog::openReEnter() {
    engine::Ref<AccountMigrationPasswordSettingDialog> self(this);
    passwordReEnterDialog = TextInputDialog::CreateFromMessageMasterId(
        "G_setting_account_pass_005", "G_setting_account_pass_009", std::nullopt, passwordLengthMax,
        [self](const std::string& text) {
            // The stored password has already passed the other tests, so a refusal here means a
            // mismatch: after \"abcd\", typing \"abc\" gives 012 and not the length message.
            if (!self || !validate(self->password, text)) {
                return;
            }
            self->confirmPassword = text;
            self->okButton->SetInteractable(true);
            showMasked(*self->reEnterGuideText, *self->reEnterStringText, text.size());
            if (self->passwordReEnterDialog) {
                engine::SceneObject::Destroy(&self->passwordReEnterDialog->Owner());
            }
        },
        nullptr, TextInputDialog::InputMode::Password);
}

// Checks the stored pair again before sending. With \"abcd\" entered twice and the first then
// changed to \"wxyz\", OK is still enabled, and this test refuses the pair with 012.
void AccountMigrationPasswordSettingDialog::onOk() {
    // The first entry may have changed after a matching second one.
    if (!validate(password, confirmPassword)) {
        return;
    }
    engine::Ref<AccountMigrationPasswordSettingDialog> self(this);
    HttpManager::SendRequest<Protocol::SettingMigrationIssueRequest,
                             Protocol::SettingMigrationIssueResponse>(
        Protocol::SettingMigrationIssueRequest(password, confirmPassword),
        [self](const Protocol::SettingMigrationIssueResponse& response) {
            if (!self) {
                return;
            }
            // Kept in the dialog because the id is needed only after the player has confirmed the
            // message below.
            self->migrationNumber = response.migrationId;
            // Both entries are dropped once the response is in; until then they stay, as the
            // request is built from them.
            self->password.clear();
            self->confirmPassword.clear();
            SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_pass_010", [self] {
                if (!self) {
                    return;
                }
                // The action and the id are copied before Destroy, since both are members of the
                // dialog. The action runs last, when this dialog has already been told to go.
                auto action = self->okButtonAction;
                const std::string issued = self->migrationNumber;
                engine::SceneObject::Destroy(&self->Owner());
                if (action) {
                    action(issued);
                }
            });
        });
}

void AccountMigrationPasswordSettingDialog::OnCloned(const engine::CloneMap& map) {
    // Iterates over pointers so that the assignment reaches the members. A braced list needs a
    // single element type, so the two scene objects are remapped on their own.
    for (auto* text :
         {&titleText, &messageText, &notesText, &passwordLabelText, &inputGuideText,
          &inputStringText, &reEnterLabelText, &reEnterGuideText, &reEnterStringText}) {
        *text = map.Remap(*text);
    }
    reEnterPasswordActive = map.Remap(reEnterPasswordActive);
    reEnterPasswordDisable = map.Remap(reEnterPasswordDisable);
    for (auto* button : {&inputButton, &reEnterButton, &cancelButton, &okButton}) {
        *button = map.Remap(*button);
    }
}

}  // namespace Zavel::Scenes::Setting::Dialogs
