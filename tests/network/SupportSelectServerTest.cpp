// The support select popup's reload against the local server: a new list replaces the rows and
// reaches the opener; a list with the stamp already shown only says so.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "Scenes/SceneManager.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;

// Frames stepped after a tap, so that the button's release is over before the test goes on.
constexpr int kReleaseFrames = 20;
// Used for the direct request and for the popup, so that both concern the same card.
constexpr const char* kCard = "chara_card_001_01";

class SupportSelectServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // The player is registered before the app boots, and the popup's template is shelved after it.
    // Both must be done before a test calls Open.
    SupportSelectServerTest() {
        PrepareAppInBareScene();
        Register();
        harness.Boot();
        harness.StepFrames(2);
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf,
            Dialog::AssetPath(
                Dialog::AssetBundleItem::
                    Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect));
    }

    // Finds the popup by searching the scene for the first active one, so an earlier popup must be
    // destroyed before this is called again. It waits for full opacity, so the caller gets a popup
    // that has finished fading in. Each list the popup reports is added to updates.
    UISupportSelectPopup* Open(const UISupportSelectPopup::SupportListResponse& list) {
        UISupportSelectPopup::Open(
            kCard, std::nullopt, list,
            [this](const UISupportSelectPopup::SupportListResponse& r) { updates.push_back(r); }, 0,
            0, [](const std::optional<UISupportSelectPopup::SupportData>&) {});
        auto* popup = engine::SceneObject::FindFirstActive<UISupportSelectPopup>();
        EXPECT_TRUE(Pump([&] { return popup->popupCanvasGroup->Alpha() == 1; }));
        return popup;
    }
    void TapReload(UISupportSelectPopup* popup) {
        harness.Tap(0, chrome_test::CentreOf(popup->reloadButton->Owner()));
        harness.StepFrames(kReleaseFrames);
    }

    // A member, so the template stays shelved for the whole test and is released before the base
    // fixture is torn down.
    Zavel::TestSupport::BundleShelf shelf;
    // Lists handed to the opener, collected across all popups of one test.
    std::vector<UISupportSelectPopup::SupportListResponse> updates;
};

// The server's answers change from call to call. The direct request gets the first list, the first
// reload the second, and the second reload the first list again, which the new popup is already
// showing.
TEST_F(SupportSelectServerTest, AReloadWithANewListRebuildsTheRowsAndTellsTheOpener) {
    const auto first = Call<Protocol::SupportListRequest, Protocol::SupportListResponse>(
        Protocol::SupportListRequest(kCard, false));
    ASSERT_TRUE(first && first->supportList);
    UISupportSelectPopup* popup = Open(*first);
    ASSERT_EQ(popup->SupportList().size(), first->supportList->size());

    TapReload(popup);
    ASSERT_TRUE(Pump([&] { return !updates.empty(); }));
    harness.StepFrames(2);
    // The differing stamp is what makes this a new list.
    EXPECT_NE(updates.front().listDt, first->listDt);
    ASSERT_EQ(popup->SupportList().size(), 1u) << "the rows of the new list only";
    EXPECT_EQ(popup->SupportList().front()->SupportPlayerData().userNo, 9004);
    // Destroyed, with a frame stepped, so that the next Open finds the new popup and not this one.
    engine::SceneObject::Destroy(&popup->Owner());
    harness.StepFrames(1);

    // Shown: the first list; the server moves on from the second back to the first.
    popup = Open(*first);
    const std::size_t rows = popup->SupportList().size();
    TapReload(popup);
    ASSERT_TRUE(Pump([] { return !framework_test::NewestDialogBody().empty(); }));
    EXPECT_EQ(framework_test::NewestDialogBody(), "サポートの一覧は最新です");
    // The single entry is from the first popup's reload; the second reload adds none.
    EXPECT_EQ(updates.size(), 1u) << "the opener keeps its list";
    EXPECT_EQ(popup->SupportList().size(), rows);
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
