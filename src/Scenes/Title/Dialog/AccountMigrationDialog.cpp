/*
 * Runs the title's account take-over from typing to restart. Create clones the template, stores
 * the two callbacks and wires the buttons; each input button opens a text dialog whose result is
 * checked, shown and recorded as a bit in alreadyInput. Once both bits are set the start button
 * wakes, and onGameStart checks both entries again before sending them. A non-empty device id in
 * the answer goes through ApplyTakeOver, and the success message's OK then closes the dialog and
 * calls onMigrated.
 */
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"

#include <algorithm>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SettingMigrationExeRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationExeResponse.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Title::Dialog {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

// Compares plain ASCII ranges, so the bytes of full-width or accented letters fail. Empty text
// passes, which is why both callers also check the length.
bool isAlphanumeric(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void playSe(InBuildSoundCueName cue) {
    SoundManager::Instance()->PlaySe(cue);
}
}  // namespace

// size() counts bytes, which equals the number of characters here because anything outside ASCII
// is refused by the second test.
bool AccountMigrationDialog::IsValidMigrationId(std::string_view migrationId) {
    return migrationId.size() == static_cast<std::size_t>(MigrationIdLength) &&
           isAlphanumeric(migrationId);
}

bool AccountMigrationDialog::IsValidPassword(std::string_view password) {
    return password.size() >= static_cast<std::size_t>(PasswordLengthMin) &&
           password.size() <= static_cast<std::size_t>(PasswordLengthMax) &&
           isAlphanumeric(password);
}

void AccountMigrationDialog::ApplyTakeOver(const std::string& deviceId) {
    // Deleting only touches memory; the Set below writes everything out in one atomic write,
    // so a stop half-way keeps the old identity whole.
    for (const auto& entry : EnumNames(SaveKey{})) {
        if (entry.value != SaveKey::DefaultCharaCardId) {
            SavePrefs::DeleteKey(entry.value);
        }
    }
    // Has to follow the loop, which also deletes DeviceId; set earlier, the new id would be lost.
    SavePrefs::Set(SaveKey::DeviceId, deviceId);
    Zavel::Common::User::UserManager::Reset();
}

AccountMigrationDialog* AccountMigrationDialog::Create(std::function<void()> onMigrated,
                                                       std::function<void()> onCancel) {
    auto* dialog = Zavel::Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate<
        AccountMigrationDialog>(TemplatePath);
    dialog->onMigratedAction = std::move(onMigrated);
    dialog->onCancelAction = std::move(onCancel);
    dialog->initialize();
    return dialog;
}

void AccountMigrationDialog::initialize() {
    titleText->SetTextFromMessageMasterId("G_setting_account_title_001");
    messageText->SetTextFromMessageMasterId("G_setting_account_title_002");
    notesText->SetTextFromMessageMasterId("G_setting_account_title_003");
    migrationLabelText->SetTextFromMessageMasterId("G_setting_account_title_004");
    migrationGuideText->SetTextFromMessageMasterId("G_setting_account_title_005");
    passwordLabelText->SetTextFromMessageMasterId("G_setting_account_title_006");
    passwordGuideText->SetTextFromMessageMasterId("G_setting_account_title_007");
    // Each entry has a guide text and a text for the typed value in its place. The typed ones
    // start hidden and swap with their guides when an entry is accepted.
    migrationStringText->Owner().SetActive(false);
    passwordStringText->Owner().SetActive(false);
    alreadyInput = Empty;
    gameStartButton->SetInteractable(false);

    engine::Ref<AccountMigrationDialog> self(this);
    // Wraps a member function into a click handler that holds a Ref and tests it, so a press that
    // arrives after the dialog is destroyed does nothing.
    auto with = [self](void (AccountMigrationDialog::*action)()) {
        return [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        };
    };
    numberButton->SetOnClickAction(with(&AccountMigrationDialog::openMigrationIdInput));
    passwordButton->SetOnClickAction(with(&AccountMigrationDialog::openPasswordInput));
    gameStartButton->SetOnClickAction(with(&AccountMigrationDialog::onGameStart));
    cancelButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // Copied out first because close() destroys the dialog that owns the callback; from there
        // on the handler touches only its local copy.
        auto onCancel = self->onCancelAction;
        self->close();
        if (onCancel) {
            onCancel();
        }
    });
}

void AccountMigrationDialog::openMigrationIdInput() {
    engine::Ref<AccountMigrationDialog> self(this);
    // The reference is kept so that onMigrationIdDecided can destroy the input dialog once the id
    // is accepted. A refused id returns before that step.
    migrationIdInputDialog = TextInputDialog::CreateFromMessageMasterId(
        "G_setting_account_title_004", "G_setting_account_title_008", std::nullopt,
        MigrationIdLength,
        [self](const std::string& text) {
            if (self) {
                self->onMigrationIdDecided(text);
            }
        },
        nullptr);
}

void AccountMigrationDialog::openPasswordInput() {
    engine::Ref<AccountMigrationDialog> self(this);
    passwordInputDialog = TextInputDialog::CreateFromMessageMasterId(
        "G_setting_account_title_006", "G_setting_account_title_009", std::nullopt,
        PasswordLengthMax,
        [self](const std::string& text) {
            if (self) {
                self->onPasswordDecided(text);
            }
        },
        nullptr, TextInputDialog::InputMode::Password);
}

void AccountMigrationDialog::onMigrationIdDecided(const std::string& text) {
    // Kept even when refused: game start checks what was typed last.
    migrationId = text;
    if (!IsValidMigrationId(text)) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_account_migration_error_0001", nullptr);
        return;
    }
    migrationStringText->SetText(text);
    migrationGuideText->Owner().SetActive(false);
    migrationStringText->Owner().SetActive(true);
    accept(MigrationId);
    if (migrationIdInputDialog) {
        engine::SceneObject::Destroy(&migrationIdInputDialog->Owner());
    }
}

void AccountMigrationDialog::onPasswordDecided(const std::string& text) {
    // Stored before the check, like the id, so a refused password also replaces an earlier
    // accepted one.
    password = text;
    if (!IsValidPassword(text)) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_account_migration_error_0002", nullptr);
        return;
    }
    passwordGuideText->Owner().SetActive(false);
    passwordStringText->Owner().SetActive(true);
    // The typed password is never shown, only its length: "ab12" appears as "****".
    passwordStringText->SetText(std::string(text.size(), '*'));
    accept(Password);
    if (passwordInputDialog) {
        engine::SceneObject::Destroy(&passwordInputDialog->Owner());
    }
}

// Combines the entries as bits: the id alone gives 1, the password then makes it 1 | 2 = 3, which
// is Both. Accepting the same entry twice leaves the value unchanged, so the start button stays
// off until the other one arrives.
void AccountMigrationDialog::accept(AlreadyInput entry) {
    alreadyInput |= entry;
    if (alreadyInput == Both) {
        gameStartButton->SetInteractable(true);
    }
}

void AccountMigrationDialog::onGameStart() {
    // The accepted bits are never cleared, so the button stays active when a later entry is
    // refused. After a good id and password, retyping the password as "abc" leaves alreadyInput at
    // 3, and this check is what stops the request.
    if (!IsValidMigrationId(migrationId) || !IsValidPassword(password)) {
        playSe(InBuildSoundCueName::zvl_se_common_popup_001);
        SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_title_011", nullptr);
        return;
    }
    playSe(InBuildSoundCueName::zvl_se_common_tap_001);
    engine::Ref<AccountMigrationDialog> self(this);
    HttpManager::SendRequest<Protocol::SettingMigrationExeRequest,
                             Protocol::SettingMigrationExeResponse>(
        Protocol::SettingMigrationExeRequest(migrationId, password),
        [self](const Protocol::SettingMigrationExeResponse& response) {
            if (self) {
                self->onMigrated(response.deviceId);
            }
        });
}

void AccountMigrationDialog::onMigrated(const std::string& deviceId) {
    // An empty device id counts as a refusal: the player gets the same message as for bad entries,
    // and the saved identity stays untouched.
    if (deviceId.empty()) {
        playSe(InBuildSoundCueName::zvl_se_common_popup_001);
        SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_title_011", nullptr);
        return;
    }
    ApplyTakeOver(deviceId);
    // With the password emptied, another press on start fails the length check instead of sending
    // the take-over again.
    password.clear();
    engine::Ref<AccountMigrationDialog> self(this);
    SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_title_010", [self] {
        if (!self) {
            return;
        }
        // As with cancel, the callback is copied before close() destroys its owner. It runs only
        // after the player confirms the message, when the new identity is already saved.
        auto onMigrated = self->onMigratedAction;
        self->close();
        if (onMigrated) {
            onMigrated();
        }
    });
}

void AccountMigrationDialog::close() {
    engine::SceneObject::Destroy(&Owner());
}

// After cloning, the references still name the template's own parts; Remap turns each into the
// clone's counterpart. The loops go over pointers to the fields so they can assign in place. A new
// text or button field must be added to these lists, or the clone would act on the template's
// part.
void AccountMigrationDialog::OnCloned(const engine::CloneMap& map) {
    for (auto* text :
         {&titleText, &messageText, &notesText, &migrationLabelText, &migrationGuideText,
          &migrationStringText, &passwordLabelText, &passwordGuideText, &passwordStringText}) {
        *text = map.Remap(*text);
    }
    for (auto* button : {&numberButton, &passwordButton, &gameStartButton, &cancelButton}) {
        *button = map.Remap(*button);
    }
}

}  // namespace Zavel::Scenes::Title::Dialog
