// The settings' half of the account take-over against the local server: the password rules,
// issuing an id through the dialogs, and withdrawing it.
#include <gtest/gtest.h>

#include <string>

#include "Common/Network/Http/Protocol/SettingMigrationExeRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationExeResponse.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Setting/Dialogs/AccountMigrationPasswordSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Setting::Dialogs {
namespace {

using Zavel::Common::Network::Http::Protocol::SettingMigrationExeRequest;
using Zavel::Common::Network::Http::Protocol::SettingMigrationExeResponse;

// The rows fix which reason is given. An empty entry gets 011 rather than the 0002 of a short one,
// and "ab-d", long enough at four, gets 011 for its hyphen. Two valid entries that differ get 012,
// even when only by case; twelve characters are still accepted.
TEST(AccountMigrationPasswordRulesTest, EachRefusalNamesItsReason) {
    struct Case {
        const char* first;
        const char* second;
        const char* refusal;  // null: accepted
    };
    const Case cases[] = {
        {"", "", "G_setting_account_pass_011"},
        {"abc", "abc", "G_account_migration_error_0002"},
        {"ab-d", "ab-d", "G_setting_account_pass_011"},
        {"abcd", "abce", "G_setting_account_pass_012"},
        {"abcd", "ABCD", "G_setting_account_pass_012"},
        {"abcd", "abcd", nullptr},
        {"abcdefghijkl", "abcdefghijkl", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const char* refusal = AccountMigrationPasswordSettingDialog::Check(c.first, c.second);
        // Null, which means accepted, becomes an empty text first: a std::string must not be built
        // from null, and comparing the bare pointers would compare addresses instead of keys.
        EXPECT_EQ(refusal ? std::string(refusal) : "", c.refusal ? std::string(c.refusal) : "");
    }
}

// Screen points of the settings' take-over dialogs (centred).
constexpr engine::Vec2 kFirstRow{400, 608};
constexpr engine::Vec2 kSecondRow{400, 508};
constexpr engine::Vec2 kOkButton{450, 328};
constexpr engine::Vec2 kResetButton{450, 428};
constexpr engine::Vec2 kYes{450, 408};

// An id is issued for an account, so the device is registered before any test body runs.
class AccountMigrationSettingDialogsTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    AccountMigrationSettingDialogsTest() {
        BootToTheTitle();
        Register();
    }
};

// The callbacks chain the dialogs: OK in the start dialog creates the password dialog, whose first
// callback receives the issued id. Both ways back raise the same counter, so zero at the end means
// that neither was taken. The callbacks hold references to locals and must not run after the test
// body.
TEST_F(AccountMigrationSettingDialogsTest, IssuingTakesTheSecondEntryAgainAfterTheFirstChanged) {
    std::string issued;
    int backs = 0;
    AccountMigrationStartSettingDialog::Create(
        [&] {
            AccountMigrationPasswordSettingDialog::Create(
                [&](const std::string& id) { issued = id; }, [&] { ++backs; });
        },
        [&] { ++backs; });
    harness.StepFrames(2);
    Tap(kOkButton);
    auto* password = engine::SceneObject::FindFirstActive<AccountMigrationPasswordSettingDialog>();
    ASSERT_NE(password, nullptr);
    EXPECT_FALSE(password->okButton->IsInteractable());

    Enter(kFirstRow, "abcd1234");
    Enter(kSecondRow, "abcd1234");
    EXPECT_TRUE(password->okButton->IsInteractable());
    EXPECT_EQ(password->reEnterStringText->GetViewText(), "********");
    // The second entry still holds "abcd1234". The button is not disabled by the change, so the
    // comparison happens on the tap, which must refuse with 012.
    Enter(kFirstRow, "abcd9999");
    EXPECT_TRUE(password->okButton->IsInteractable()) << "stays enabled";
    Tap(kOkButton);
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_setting_account_pass_012"));
    harness.StepFrames(20);
    EXPECT_TRUE(server.Log().EntriesFor("setting/migration/issue").empty()) << "nothing is sent";
    Tap(kOk);

    // Only the second entry is typed again; the first keeps "abcd9999", so the two match now.
    Enter(kSecondRow, "abcd9999");
    Tap(kOkButton);
    ASSERT_TRUE(Pump([&] {
        return framework_test::NewestDialogBody() == Message("G_setting_account_pass_010");
    }));
    Tap(kOk);
    ASSERT_EQ(issued.size(), 10u);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(DialogCount(), 0u);
    const auto log = server.Log().EntriesFor("setting/migration/issue");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(localserver::TextAt(*log[0].body, "password"), "***");

    // The id works under the second password typed.
    const auto exe =
        Call<SettingMigrationExeRequest, SettingMigrationExeResponse>({issued, "abcd9999"});
    ASSERT_TRUE(exe);
    EXPECT_FALSE(exe->deviceId.empty());
}

TEST_F(AccountMigrationSettingDialogsTest, AWithdrawnIdStartsIssuingAgainAndNoLongerTakesOver) {
    const std::string password = "Pass1234";
    // The id is issued by a direct call, so this test needs only the dialog that shows it.
    const auto issued = Call<Zavel::Common::Network::Http::Protocol::SettingMigrationIssueRequest,
                             Zavel::Common::Network::Http::Protocol::SettingMigrationIssueResponse>(
        {password, password});
    ASSERT_TRUE(issued);
    int reissue = 0;
    int backs = 0;
    auto* dialog = AccountMigrationSettingDialog::Create([&] { ++reissue; }, [&] { ++backs; },
                                                         issued->migrationId);
    harness.StepFrames(2);
    EXPECT_EQ(dialog->migrationStringText->GetViewText(), issued->migrationId);

    // The reset takes two steps: a question, then after Yes the request and its result dialog. The
    // reissue callback is counted after that one is closed.
    Tap(kResetButton);
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_setting_account_number_006"));
    Tap(kYes);
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() == Message("G_setting_account_number_007");
    }));
    Tap(kOk);
    EXPECT_EQ(reissue, 1);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_EQ(server.Log().EntriesFor("setting/migration/reset").size(), 1u);

    // The server refuses the id: a dialog of the pipeline, and no device id.
    const std::size_t before = DialogCount();
    // Send leaves the answer to arrive later in an optional. A refusal may never fill it and show
    // a dialog instead, so the wait ends on whichever comes first; waiting for the answer alone
    // could run out.
    const auto exe = Send<SettingMigrationExeRequest, SettingMigrationExeResponse>(
        {issued->migrationId, password});
    ASSERT_TRUE(Pump([&] { return exe->has_value() || DialogCount() > before; }));
    // The optional is tested before it is read, as it is empty when the refusal came as a dialog.
    EXPECT_TRUE(!*exe || (*exe)->deviceId.empty()) << "the withdrawn id takes nothing over";
}

}  // namespace
}  // namespace Zavel::Scenes::Setting::Dialogs
