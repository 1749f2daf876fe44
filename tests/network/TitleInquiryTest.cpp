// The title's inquiry button against the local server's address: it opens the page in the
// browser, and when no browser opens it the player is told why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/device/url_opener.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/RecordingBrowser.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::Scenes::Title {
namespace {

class TitleInquiryTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    void TapInquiry() {
        auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
        ASSERT_NE(title, nullptr);
        // Taps the place where the button stands on screen, so the touch takes the same way as a
        // player's.
        Tap(ScreenCentreOf(title->toInquiryButton->Owner()));
    }
    Zavel::TestSupport::RecordingBrowser browser;
};

TEST_F(TitleInquiryTest, ThePageOpensOrADialogSaysWhyNot) {
    BootToTheTitle();
    constexpr const char* kPage = "https://localhost/inquiry";
    struct Case {
        const char* what;
        bool allowed, launches;
        const char* says;  // null: opened, no dialog
    };
    // With opening off the browser is not reached and nothing is recorded. With no browser the
    // address is recorded although the launch fails, so the list of opened pages is the same as in
    // the last case and the dialog tells the two apart.
    const Case cases[] = {
        {"opening off", false, true, "--open-urls"},
        {"no browser", true, false, "ブラウザを起動できませんでした"},
        {"opened", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::UrlOpener::SetOpeningAllowed(c.allowed);
        browser.launches = c.launches;
        // The recorder is shared by the cases, so it is emptied to let each one compare its own
        // tap only.
        browser.opened.clear();
        TapInquiry();
        EXPECT_EQ(browser.opened,
                  c.allowed ? std::vector<std::string>{kPage} : std::vector<std::string>{});
        if (!c.says) {
            EXPECT_EQ(DialogCount(), 0u);
            continue;
        }
        ASSERT_EQ(DialogCount(), 1u);
        const std::string body = framework_test::NewestDialogBody();
        EXPECT_NE(body.find(c.says), std::string::npos) << body;
        // Both failures show the address as well as the reason, so the player can still reach the
        // page by hand.
        EXPECT_NE(body.find(kPage), std::string::npos) << body;
        Tap(kOk);
        EXPECT_EQ(DialogCount(), 0u);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Title
