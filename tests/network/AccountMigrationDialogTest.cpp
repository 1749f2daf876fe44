// The title's half of the account take-over against the local server: the entry rules, the
// dialog walked by taps and typing, and what the device keeps afterwards.
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/log_capture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title::Dialog {
namespace {

using Zavel::Common::Network::Http::Protocol::SettingMigrationIssueRequest;
using Zavel::Common::Network::Http::Protocol::SettingMigrationIssueResponse;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

// Both limits are tested from either side: three characters fail and four pass as a password,
// twelve pass and thirteen fail, while only ten make an id. The last three rows are ten characters
// long, so the hyphen, the space or the character outside ASCII must be what refuses them.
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

// Screen points of the take-over dialog (centred).
constexpr engine::Vec2 kNumberRow{400, 608};
constexpr engine::Vec2 kPasswordRow{400, 508};
constexpr engine::Vec2 kCancel{190, 328};
constexpr engine::Vec2 kGameStart{450, 328};
const std::string kPassword = "Pass1234";

// Each test gets a fresh fixture, so both counters start at zero and the dialog's callbacks, which
// capture the fixture, count for that test alone.
class AccountMigrationDialogTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    AccountMigrationDialogTest() { BootToTheTitle(); }

    // The old device: registered, with a take-over id issued under kPassword. This process
    // then forgets it, as a new device would not know it.
    std::string IssueOnAnOldDevice() {
        oldDeviceId = Register();
        const auto issued = Call<SettingMigrationIssueRequest, SettingMigrationIssueResponse>(
            {kPassword, kPassword});
        // A fatal assertion cannot be used in a function that returns a value, so a failed call is
        // recorded here and gives an empty id; the caller has to check the length before going on.
        EXPECT_TRUE(issued);
        SavePrefs::DeleteAll();
        return issued ? issued->migrationId : "";
    }

    std::string oldDeviceId;
    int migrated = 0;
    int cancelled = 0;
};

// Each refused entry is completed rather than retyped, which shows that the input keeps its text:
// "abcdefghi" plus "j" makes the ten of an id, "abc" plus "d" the four of the shortest password.
TEST_F(AccountMigrationDialogTest, RefusedEntriesKeepTheInputOpenAndALaterBadIdStopsTheStart) {
    AccountMigrationDialog* dialog =
        AccountMigrationDialog::Create([this] { ++migrated; }, [this] { ++cancelled; });
    harness.StepFrames(2);
    EXPECT_FALSE(dialog->gameStartButton->IsInteractable());

    Enter(kNumberRow, "abcdefghi");
    ASSERT_NE(framework_test::NewestSystemDialog(), nullptr);
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_account_migration_error_0001"));
    Tap(kOk);
    EXPECT_TRUE(InputOpen()) << "a refused id leaves its input open";
    Tap(kInputField);
    TypeAndDecide("j");
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(dialog->migrationStringText->GetViewText(), "abcdefghij");

    Enter(kPasswordRow, "abc");
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_account_migration_error_0002"));
    Tap(kOk);
    Tap(kInputField);
    TypeAndDecide("d");
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(dialog->passwordStringText->GetViewText(), "****");
    EXPECT_EQ(dialog->InputState(), AccountMigrationDialog::Both);
    EXPECT_TRUE(dialog->gameStartButton->IsInteractable());

    // A later refused id replaces the accepted one that is still on screen.
    Enter(kNumberRow, "abcd-fghij");
    Tap(kOk);
    ASSERT_TRUE(InputOpen());
    // The input is still open after the refusal, so its object is destroyed to leave it without a
    // decision. That gives the state under test: the old id on the screen and an enabled button,
    // but a refused id as the last entry.
    engine::SceneObject::Destroy(&engine::SceneObject::FindFirstActive<TextInputDialog>()->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(dialog->migrationStringText->GetViewText(), "abcdefghij");
    EXPECT_TRUE(dialog->gameStartButton->IsInteractable());
    // Counted just before the tap and compared 30 frames later, so that a request going out some
    // frames after the dialog would be caught too.
    const std::size_t sent = server.Log().Entries().size();
    Tap(kGameStart);
    ASSERT_NE(framework_test::NewestSystemDialog(), nullptr);
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_setting_account_title_011"));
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
    // The one value expected to survive; it differs from the 9 of the main deck card, so a mix-up
    // of the two keys would show.
    SavePrefs::Set(SaveKey::DefaultCharaCardId, 7);
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, 9);
    SavePrefs::Set(SaveKey::AssetBundleVersion, 3);
    SavePrefs::Set(SaveKey::DeckEditVisitTime, std::string("2026-01-01"));

    // Set up after the issuing call, which sent the same password, so that only the take-over's
    // own lines are judged.
    Zavel::TestSupport::LogCapture log;
    AccountMigrationDialog::Create([this] { ++migrated; }, [this] { ++cancelled; });
    harness.StepFrames(2);
    Enter(kNumberRow, migrationId);
    Enter(kPasswordRow, kPassword);
    Tap(kGameStart);
    // The take-over is a round trip to the server, so frames are run until the completion dialog
    // is up; the success callback is counted after its OK.
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() == Message("G_setting_account_title_010");
    }));
    Tap(kOk);
    EXPECT_EQ(migrated, 1);
    EXPECT_EQ(DialogCount(), 0u);

    const auto deviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId);
    ASSERT_TRUE(deviceId);
    EXPECT_NE(*deviceId, "this-device");
    EXPECT_NE(*deviceId, oldDeviceId) << "the account moves to a new device id";
    EXPECT_EQ(SavePrefs::Get<int>(SaveKey::DefaultCharaCardId), 7);
    // The first three were set above. SoundVolume was not set after the saved data was wiped, so
    // its absence shows that the take-over leaves no value of its own there.
    for (const SaveKey gone : {SaveKey::MainDeckCharaCardId, SaveKey::AssetBundleVersion,
                               SaveKey::DeckEditVisitTime, SaveKey::SoundVolume}) {
        EXPECT_FALSE(SavePrefs::HasKey(gone)) << static_cast<int>(gone);
    }
    EXPECT_FALSE(log.Mentions(kPassword));

    const auto exe = server.Log().EntriesFor("setting/migration/exe");
    // One request and no repeat; the check also guards the access to the first entry.
    ASSERT_EQ(exe.size(), 1u);
    ASSERT_TRUE(exe[0].body);
    EXPECT_EQ(localserver::TextAt(*exe[0].body, "password"), "***") << "kept out of the log";
}

}  // namespace
}  // namespace Zavel::Scenes::Title::Dialog
