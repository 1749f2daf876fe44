// The settings scene in the app against the local server: entered from the header's button,
// its menu, the way back, the action lock, the support dialog and the take-over entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Setting/Dialogs/AccountMigrationSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"
#include "Scenes/Setting/Dialogs/InquiryDialog.h"
#include "Scenes/Setting/SettingTemplateLook.h"
#include "engine/device/clipboard.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/RecordingBrowser.h"
#include "tests/network/SettingAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::Setting {
namespace {

using Dialogs::AccountMigrationSettingDialog;
using Dialogs::AccountMigrationStartSettingDialog;
using Dialogs::InquiryDialog;
using Menu::UISettingMenuView;

// As a member, the browser is created after the app fixture and destroyed before it, so it is
// there for the whole test body.
class SettingMenuTest : public Zavel::TestSupport::SettingAppFixture {
protected:
    Zavel::TestSupport::RecordingBrowser browser;
};

TEST_F(SettingMenuTest, TheHeaderButtonOpensTheMenuAndBackLeavesAtOnce) {
    OpenSettings();
    EXPECT_EQ(server.Log().EntriesFor("setting/info").size(), 1u);
    EXPECT_EQ(Settings()->CurrentView(), MenuView());
    EXPECT_EQ(Settings()->StackDepth(), 1u) << "the bottom entry below the menu";
    EXPECT_EQ(TitleBar(), Message("G_setting_title_001"));
    EXPECT_EQ((*MenuView()->menuView).migrationItem->titleLabelText->GetViewText(),
              Message("G_setting_button_005"));
    // The return is counted as soon as the tap is done, while the change of scene is given further
    // frames to finish.
    TapBack();
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(StepUntilScene(SceneBuildIndex::AreaMap));
}

// All three items lead to the same dialog type, so what tells them apart is the address that
// reaches the browser. The cases share one menu, so each also depends on the one before having
// released it.
TEST_F(SettingMenuTest, EachSupportItemShowsTheCustomerIdAndOpensItsOwnHttpsPage) {
    OpenSettings();
    struct Case {
        // A pointer to member lets the table name an item without holding a view; TapItem takes it
        // in that form.
        engine::Ref<Item> UISettingMenuView::*item;
        const char* url;
    };
    const Case cases[] = {
        {&UISettingMenuView::inquiriesItem, "https://localhost/inquiry"},
        {&UISettingMenuView::feedbackItem, "https://localhost/feedback"},
        {&UISettingMenuView::datalossInquiriesItem, "https://localhost/inquiry/datalost"},
    };
    const std::string customerId =
        Zavel::Common::User::UserManager::Instance().UserData()->CustomerId();
    // An empty id would match an empty label and an empty clipboard, and the checks below would
    // prove nothing.
    ASSERT_FALSE(customerId.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        TapItem(c.item);
        auto* dialog = Find<InquiryDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->customerIdStringText->GetViewText(), customerId);
        EXPECT_TRUE(MenuView()->IsExecuting());
        Tap(ScreenCentreOf(dialog->copyButton->Owner()));
        EXPECT_EQ(engine::Clipboard::GetText(), customerId);
        Tap(kOk);
        ASSERT_NE(Find<InquiryDialog>(), nullptr) << "copying keeps the dialog";
        // Emptied for each case, so the comparison with a one-element list shows that exactly one
        // page was opened, and the right one.
        browser.opened.clear();
        Tap(ScreenCentreOf(Find<InquiryDialog>()->inquiryButton->Owner()));
        // The dialog is gone from here on, so the pointer found at the top of the loop must not be
        // used any more.
        EXPECT_EQ(Find<InquiryDialog>(), nullptr);
        EXPECT_EQ(browser.opened, std::vector<std::string>{c.url});
        EXPECT_FALSE(MenuView()->IsExecuting()) << "closing frees the menu";
    }
}

class SettingMenuPlainUrlTest : public Zavel::TestSupport::SettingAppFixture {
protected:
    // Only the scheme of the inquiry address changes, from https to http. It is passed to the base
    // constructor, so the patched answer is in place before the settings open.
    SettingMenuPlainUrlTest()
        : SettingAppFixture(PatchedFixtures("plain_url", "title_info.json",
                                            "\"https://localhost/inquiry\"",
                                            "\"http://localhost/inquiry\"")) {}
    Zavel::TestSupport::RecordingBrowser browser;
};

// A refused address still has to close the chain: nothing reaches the browser, the newest dialog's
// text mentions https, and the menu can be used again.
TEST_F(SettingMenuPlainUrlTest, APlainAddressFromTheServerIsNotOpened) {
    OpenSettings();
    TapItem(&UISettingMenuView::inquiriesItem);
    Tap(ScreenCentreOf(Find<InquiryDialog>()->inquiryButton->Owner()));
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_NE(framework_test::NewestDialogBody().find("https"), std::string::npos)
        << "the player is told why nothing opened";
    EXPECT_FALSE(MenuView()->IsExecuting());
}

// Two visits in one test. The first has no take-over id and gets the issuing dialog. An id is then
// issued directly on the server, and the second visit must show it without issuing another.
TEST_F(SettingMenuTest, TheTakeOverItemStartsIssuingOrShowsTheKnownIdAndHoldsTheLock) {
    OpenSettings();
    TapItem(&UISettingMenuView::migrationItem);
    auto* start = Find<AccountMigrationStartSettingDialog>();
    ASSERT_NE(start, nullptr) << "no id yet: issuing starts";
    TapItem(&UISettingMenuView::inquiriesItem);
    EXPECT_EQ(Find<InquiryDialog>(), nullptr) << "the lock holds while the chain is open";
    Tap(ScreenCentreOf(start->cancelButton->Owner()));
    EXPECT_FALSE(MenuView()->IsExecuting());
    // The id comes with the settings answer, so the scene has to be left and entered again to pick
    // it up. Waiting for the area map makes sure the first visit is over before the next begins.
    TapBack();
    ASSERT_TRUE(StepUntilScene(SceneBuildIndex::AreaMap));

    using namespace Zavel::Common::Network::Http::Protocol;
    // The inner parentheses are needed: without them the macro would take the comma between the
    // template arguments as its own separator.
    ASSERT_TRUE((Call<SettingMigrationIssueRequest, SettingMigrationIssueResponse>(
        SettingMigrationIssueRequest("abcd1234", "abcd1234"))));
    OpenSettings();
    TapItem(&UISettingMenuView::migrationItem);
    auto* shown = Find<AccountMigrationSettingDialog>();
    ASSERT_NE(shown, nullptr) << "the id from the settings answer is shown at once";
    EXPECT_EQ(shown->migrationStringText->GetViewText(), MenuView()->MigrationNumber());
    // Two empty strings would satisfy the comparison above, so the number itself is checked too.
    EXPECT_FALSE(MenuView()->MigrationNumber().empty());
}

TEST_F(SettingMenuTest, TheBackButtonUnderATakeOverDialogTakesNoTouch) {
    OpenSettings();
    TapItem(&UISettingMenuView::migrationItem);
    ASSERT_NE(Find<AccountMigrationStartSettingDialog>(), nullptr);
    TapBack();
    // On the bare menu a back tap counts a return at once, so thirty frames leave ample room for
    // one that slipped through the dialog.
    harness.StepFrames(30);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Setting);
    EXPECT_NE(Find<AccountMigrationStartSettingDialog>(), nullptr) << "the dialog stays";
}

TEST_F(SettingMenuTest, TheMenuDrawsItsTitleBarRowsAndTheFooter) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The raw pointer is taken before the backend is moved into the render system, which owns it
    // from then on. It may be used only while that render system lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    OpenSettings();
    harness.StepFrames(1);
    // Written ahead of the pixel checks, so the picture exists even when one of them fails.
    backend->SaveScreenshot(::testing::TempDir() + "zavel_setting_menu.png");
    // Screen points (origin lower-left) of the title bar, a row's plate beside its label, the
    // page background between rows and the footer bar.
    Zavel::TestSupport::ExpectPixel(*backend, 20, 568 + 412, Look::TitleBar);
    // Rows stand 52 apart, so this is three rows below the one at 568 + 354 = 922: y is 922 - 156
    // = 766. The next point lies 25 lower, at 741, close to half a row's pitch and so in the gap
    // between two plates. A change of row height or spacing moves both points.
    Zavel::TestSupport::ExpectPixel(*backend, 40, 568 + 354 - 52 * 3, Look::Row);
    Zavel::TestSupport::ExpectPixel(*backend, 40, 568 + 354 - 52 * 3 - 25, Look::Background);
    Zavel::TestSupport::ExpectPixel(*backend, 600, 568 - 518, {0.2f, 0.36f, 0.55f, 1});
}

}  // namespace
}  // namespace Zavel::Scenes::Setting
