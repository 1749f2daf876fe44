// The title's half of the account take-over against the local server: the entry rules, the
// dialog walked by taps and typing, and what the device keeps afterwards.
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "App/AppTemplates.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Splash/SplashScene.h"
#include "Scenes/StandInScenes.h"
#include "Scenes/Title/TitleScene.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/render/screen.h"
#include "engine/ui/keyboard.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/log_capture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title::Dialog {
namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::SettingMigrationIssueRequest;
using Zavel::Common::Network::Http::Protocol::SettingMigrationIssueResponse;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

TEST(AccountMigrationRulesTest, IdsAreTenLettersOrDigitsAndPasswordsFourToTwelve) {
    struct Case {
        const char* text;
        bool id;
        bool password;
    };
    const Case cases[] = {
        {"", false, false},
        {"abc", false, false},
        {"abcd", false, true},
        {"abcdefghi", false, true},
        {"abcdefghij", true, true},
        {"ABCDE12345", true, true},
        {"abcdefghijk", false, true},
        {"abcdefghijkl", false, true},
        {"abcdefghijklm", false, false},
        {"abcd-fghij", false, false},
        {"abcd fghij", false, false},
        {"ｱbcdefghij", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccountMigrationDialog::IsValidMigrationId(c.text), c.id);
        EXPECT_EQ(AccountMigrationDialog::IsValidPassword(c.text), c.password);
    }
}

// Screen points of the take-over dialog and of the text input over it (both centred).
constexpr engine::Vec2 kNumberRow{400, 608};
constexpr engine::Vec2 kPasswordRow{400, 508};
constexpr engine::Vec2 kCancel{190, 328};
constexpr engine::Vec2 kGameStart{450, 328};
constexpr engine::Vec2 kInputField{320, 548};
constexpr engine::Vec2 kInputDecision{450, 418};
constexpr engine::Vec2 kOk{320, 408};
constexpr int kStartAnimationFrames = 80;
constexpr int kReleaseFrames = 20;
const std::string kPassword = "Pass1234";

class AccountMigrationDialogTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    AccountMigrationDialogTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        Splash::SplashScene::Register(runtime.Scenes());
        TitleScene::Register(runtime.Scenes());
        StandInScenes::Register(runtime.Scenes());
        Zavel::Common::Data::GlobalDataManager::Instance().SetLatestAssetBundleVersionData(0, "");
        harness.Boot();
        EXPECT_TRUE(harness.StepUntil(
            [] {
                auto* scenes = SceneManager::Instance();
                return scenes->ActiveScene() == SceneBuildIndex::Title && !scenes->IsSceneLoading();
            },
            600));
        harness.StepFrames(kStartAnimationFrames);
        EXPECT_TRUE(Pump([] {
            auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
            return title &&
                   title->Status() == TitleSceneController::TitleInfoRequestStatus::Success;
        }));
    }

    // The old device: registered, with a take-over id issued under kPassword. This process
    // then forgets it, as a new device would not know it.
    std::string IssueOnAnOldDevice() {
        oldDeviceId = Register();
        const auto issued = Call<SettingMigrationIssueRequest, SettingMigrationIssueResponse>(
            {kPassword, kPassword});
        EXPECT_TRUE(issued);
        SavePrefs::DeleteAll();
        return issued ? issued->migrationId : "";
    }
    void Tap(engine::Vec2 at) {
        harness.Tap(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    // Opens the row's text input, types `text` and decides.
    void Enter(engine::Vec2 row, const std::string& text) {
        Tap(row);
        ASSERT_NE(engine::SceneObject::FindFirstActive<TextInputDialog>(), nullptr);
        Tap(kInputField);
        engine::Keyboard::InjectText(text);
        harness.StepFrames(1);
        Tap(kInputDecision);
    }
    static ButtonReplaceDialog* TopMessage() {
        const auto& dialogs = DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr
                               : dynamic_cast<ButtonReplaceDialog*>(dialogs.back().Dialog.Get());
    }
    static std::string Message(const char* id) {
        return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    }
    static bool InputOpen() {
        return engine::SceneObject::FindFirstActive<TextInputDialog>() != nullptr;
    }

    std::string oldDeviceId;
    int migrated = 0;
    int cancelled = 0;
};

TEST_F(AccountMigrationDialogTest, RefusedEntriesKeepTheInputOpenAndALaterBadIdStopsTheStart) {
    AccountMigrationDialog* dialog =
        AccountMigrationDialog::Create([this] { ++migrated; }, [this] { ++cancelled; });
    harness.StepFrames(2);
    EXPECT_FALSE(dialog->gameStartButton->IsInteractable());

    Enter(kNumberRow, "abcdefghi");
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->textBody->GetViewText(), Message("G_account_migration_error_0001"));
    Tap(kOk);
    EXPECT_TRUE(InputOpen()) << "a refused id leaves its input open";
    engine::Keyboard::InjectText("j");
    harness.StepFrames(1);
    Tap(kInputDecision);
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(dialog->migrationStringText->GetViewText(), "abcdefghij");

    Enter(kPasswordRow, "abc");
    EXPECT_EQ(TopMessage()->textBody->GetViewText(), Message("G_account_migration_error_0002"));
    Tap(kOk);
    engine::Keyboard::InjectText("d");
    harness.StepFrames(1);
    Tap(kInputDecision);
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(dialog->passwordStringText->GetViewText(), "****");
    EXPECT_EQ(dialog->InputState(), AccountMigrationDialog::Both);
    EXPECT_TRUE(dialog->gameStartButton->IsInteractable());

    // A later refused id replaces the accepted one that is still on screen.
    Enter(kNumberRow, "abcd-fghij");
    Tap(kOk);
    ASSERT_TRUE(InputOpen());
    engine::SceneObject::Destroy(&engine::SceneObject::FindFirstActive<TextInputDialog>()->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(dialog->migrationStringText->GetViewText(), "abcdefghij");
    EXPECT_TRUE(dialog->gameStartButton->IsInteractable());
    const std::size_t sent = server.Log().Entries().size();
    Tap(kGameStart);
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->textBody->GetViewText(), Message("G_setting_account_title_011"));
    harness.StepFrames(30);
    EXPECT_EQ(server.Log().Entries().size(), sent) << "nothing is sent";
    Tap(kOk);

    Tap(kCancel);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(migrated, 0);
}

TEST_F(AccountMigrationDialogTest, ATakeOverKeepsOnlyTheDefaultCardAndNeverLogsThePassword) {
    const std::string migrationId = IssueOnAnOldDevice();
    ASSERT_EQ(migrationId.size(), 10u);
    // What this device had saved before.
    SavePrefs::Set(SaveKey::DeviceId, std::string("this-device"));
    SavePrefs::Set(SaveKey::DefaultCharaCardId, 7);
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, 9);
    SavePrefs::Set(SaveKey::AssetBundleVersion, 3);
    SavePrefs::Set(SaveKey::DeckEditVisitTime, std::string("2026-01-01"));

    Zavel::TestSupport::LogCapture log;
    AccountMigrationDialog::Create([this] { ++migrated; }, [this] { ++cancelled; });
    harness.StepFrames(2);
    Enter(kNumberRow, migrationId);
    Enter(kPasswordRow, kPassword);
    Tap(kGameStart);
    ASSERT_TRUE(Pump([] {
        return TopMessage() &&
               TopMessage()->textBody->GetViewText() == Message("G_setting_account_title_010");
    }));
    Tap(kOk);
    EXPECT_EQ(migrated, 1);
    EXPECT_EQ(DialogManager::Instance().Dialogs().size(), 0u);

    const auto deviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId);
    ASSERT_TRUE(deviceId);
    EXPECT_NE(*deviceId, "this-device");
    EXPECT_NE(*deviceId, oldDeviceId) << "the account moves to a new device id";
    EXPECT_EQ(SavePrefs::Get<int>(SaveKey::DefaultCharaCardId), 7);
    for (const SaveKey gone : {SaveKey::MainDeckCharaCardId, SaveKey::AssetBundleVersion,
                               SaveKey::DeckEditVisitTime, SaveKey::SoundVolume}) {
        EXPECT_FALSE(SavePrefs::HasKey(gone)) << static_cast<int>(gone);
    }
    EXPECT_FALSE(log.Mentions(kPassword));

    const auto exe = server.Log().EntriesFor("setting/migration/exe");
    ASSERT_EQ(exe.size(), 1u);
    ASSERT_TRUE(exe[0].body);
    EXPECT_EQ(localserver::TextAt(*exe[0].body, "password"), "***") << "kept out of the log";
}

}  // namespace
}  // namespace Zavel::Scenes::Title::Dialog
