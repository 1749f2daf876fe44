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

namespace Zavel::Scenes::Title::Dialog {

// The title's half of the account take-over: the player types the take-over id and password
// of the old device, and the answer's device id replaces this device's identity. Neither the
// password nor the id is stored.
class AccountMigrationDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Title/Dialog/MigrationAccountInputDialog";
    static constexpr int MigrationIdLength = 10;
    static constexpr int PasswordLengthMin = 4;
    static constexpr int PasswordLengthMax = 12;

    // Bit flags of the entries accepted so far.
    enum AlreadyInput : int { Empty = 0, MigrationId = 1, Password = 2, Both = 3 };

    static AccountMigrationDialog* Create(std::function<void()> onMigrated,
                                          std::function<void()> onCancel);

    // Exactly ten letters or digits.
    static bool IsValidMigrationId(std::string_view migrationId);
    // Four to twelve letters or digits.
    static bool IsValidPassword(std::string_view password);
    // Replaces the local identity by `deviceId`: every saved preference but the default chara
    // card goes, in the same write that stores the new id, and the user data starts afresh.
    static void ApplyTakeOver(const std::string& deviceId);

    int InputState() const { return alreadyInput; }

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> messageText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> notesText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> migrationLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> migrationGuideText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> migrationStringText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> passwordLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> passwordGuideText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> passwordStringText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> numberButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> passwordButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gameStartButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize();
    void openMigrationIdInput();
    void openPasswordInput();
    void onMigrationIdDecided(const std::string& text);
    void onPasswordDecided(const std::string& text);
    void accept(AlreadyInput entry);
    void onGameStart();
    void onMigrated(const std::string& deviceId);
    void close();

    std::function<void()> onMigratedAction;
    std::function<void()> onCancelAction;
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> migrationIdInputDialog;
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> passwordInputDialog;
    std::string migrationId;
    std::string password;
    int alreadyInput = Empty;
};

}  // namespace Zavel::Scenes::Title::Dialog
