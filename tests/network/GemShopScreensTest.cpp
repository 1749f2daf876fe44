// The gem shop in the running app against the local server and the test store: opened from
// the settings header's gem button, the age band, the products, the legal pages and one
// purchase, all by taps at screen points.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/UIContentsText.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/Shop/ShopTemplates.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/GemShopAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Shop {
namespace {

// Plays the gem shop as a player would and judges the result from three sides: the texts and
// objects on the screen, the pixels a software renderer draws, and the requests the local server
// has logged. The fixture below adds the lookups and measurements that the tests share. A test
// opens the shop, pumps until its dialogs or list are up, steps frames so the picture is current,
// then taps and checks again. The order matters, since screen points are computed from live
// objects and a tap lands on whatever lies on top at that moment. The derived fixture runs the
// same shop on changed server data.
class GemShopScreensTest : public Zavel::TestSupport::GemShopAppFixture {
protected:
    using GemShopAppFixture::GemShopAppFixture;

    static std::vector<std::string> Shown(
        const std::vector<engine::Ref<UIShopFuboGemItemBase>>& views) {
        // The ids keep the order of the views, so comparing with an expected list checks the order
        // as well as the contents.
        std::vector<std::string> ids;
        for (const auto& view : views) {
            ids.push_back(view->Data().productId);
        }
        return ids;
    }
    // A message with its one argument put in.
    std::string MessageWith(const char* id, const std::string& argument) {
        // The message must contain {0}: find would otherwise return npos, and replace throws
        // out_of_range for that position. Only the first {0} is replaced, and the argument goes in
        // as it is, so a number needs its separators already, as in "1,200".
        std::string text = Message(id);
        text.replace(text.find("{0}"), 3, argument);
        return text;
    }
    // The object's lower-left and upper-right corners on the screen.
    static std::pair<engine::Vec2, engine::Vec2> ScreenRectOf(engine::SceneObject& object) {
        const auto c = engine::RectTransform::Of(object).WorldCorners();
        const engine::Vec3 low = engine::Camera::Main()->WorldToScreenPoint(c[0]);
        const engine::Vec3 high = engine::Camera::Main()->WorldToScreenPoint(c[2]);
        return {{low.x, low.y}, {high.x, high.y}};
    }
    // The pixels of a screen rectangle far from `background`: what is drawn on it.
    static int PixelsDrawnOver(const engine::SoftwareBackend& backend, engine::Vec2 low,
                               engine::Vec2 high, engine::Color background) {
        // The bounds are cut to whole pixels and the upper ones are left out: a range from 10.7 to
        // 20.2 scans 10 to 19. An empty rectangle gives 0.
        int drawn = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const engine::Color p = backend.PixelAt(x, y);
                // The three channel differences are summed and alpha is ignored. A pixel off by
                // 0.05 in each channel sums to 0.15 and counts as background; one off by 0.2 in
                // each sums to 0.6 and counts as drawn.
                if (std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                        std::abs(p.b - background.b) >
                    0.3f) {
                    ++drawn;
                }
            }
        }
        return drawn;
    }
};

TEST_F(GemShopScreensTest, ClosingTheAgeDialogEndsTheShopAndNoKeepsTheDialog) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The plain pointer is taken before the move, which leaves `owned` null. It stays valid only
    // as long as `render` lives, which is to the end of the test body.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    OpenSettings();
    TapGemButton();
    EXPECT_EQ(AgeDialog()->buttonAgeLow->textPrice->GetViewText(),
              Message("G_shop_age_verification_0006"));
    // Pixels are read from what the backend has drawn, so a frame has to pass after the dialog
    // opens and before the screenshot and the checks.
    harness.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "zavel_gem_shop_age.png").string());
    // Each band's plate beside its texts, on the dialog's frame.
    for (auto band : {&UIShopAgeVerificationDialog::buttonAgeHigh,
                      &UIShopAgeVerificationDialog::buttonAgeMiddle,
                      &UIShopAgeVerificationDialog::buttonAgeLow}) {
        // The two points bracket the plate's left edge: 235 pixels left of the centre is still
        // plate, 260 is already the frame. A plate drawn too narrow or too wide fails one of them.
        const engine::Vec2 centre = ScreenCentreOf((AgeDialog()->*band)->Owner());
        Zavel::TestSupport::ExpectPixel(*backend, centre + engine::Vec2{-235, 0},
                                        ShopTemplateLook::kBandColor);
        Zavel::TestSupport::ExpectPixel(*backend, centre + engine::Vec2{-260, 0},
                                        Scenes::Common::Dialog::TemplateParts::FrameColor);
    }
    Tap(ScreenCentreOf(AgeDialog()->buttonClose->Owner()));
    harness.StepFrames(5);
    EXPECT_EQ(AgeDialog(), nullptr);
    EXPECT_EQ(Find<FuboGemShopManager>(), nullptr) << "the header's manager is gone with it";
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/list").empty());

    // The same header is used again, so the shop closed above must have left its gem button
    // working.
    TapGemButton();
    TapBand(&UIShopAgeVerificationDialog::buttonAgeMiddle);
    ASSERT_EQ(framework_test::NewestDialogBody(), Message("G_shop_age_verification_0007"));
    Tap(kNo);
    EXPECT_NE(AgeDialog(), nullptr) << "No only closes the question";
    // The age dialog is not among those DialogCount counts: it is still found while the count is
    // back to 0.
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/list").empty());
}

// A second opening while the first runs is refused, and its caller is not left waiting.
TEST_F(GemShopScreensTest, ASecondOpenRunsItsCloseCallbackAtOnce) {
    OpenSettings();
    auto* manager = FuboGemShopManager::Create();
    // Separate counters tell whose callback ran. The lambdas hold references to these locals.
    int first = 0;
    int second = 0;
    manager->Open([&] { ++first; }, false);
    manager->Open([&] { ++second; }, false);
    // No frame is stepped since the second Open, so its callback has to run inside that call.
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(first, 0);
    Tap(ScreenCentreOf(AgeDialog()->buttonClose->Owner()));
    EXPECT_EQ(first, 1);
    // Closing the shop ends the first opening alone; the refused caller is not called a second
    // time.
    EXPECT_EQ(second, 1);
    engine::SceneObject::Destroy(&manager->Owner());

    // A manager gone while it blocks touches for the store leaves the screen usable.
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    auto* gone = FuboGemShopManager::Create();
    gone->Open({}, false);
    // The stop is in place as soon as Open returns, before any frame. Exactly 1 also shows that
    // the manager destroyed above left no stop of its own behind.
    ASSERT_EQ(stopper->StopCount(), 1);
    engine::SceneObject::Destroy(&gone->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(stopper->StopCount(), 0);
}

// Each legal page button opens the notice popup: its title, and the shared page template with
// that page's text in its place, line breaks and all; nothing is asked of the server.
TEST_F(GemShopScreensTest, TheLegalPagesOpenAsNoticesOverTheProducts) {
    using Information::InformationDetailsPopup;
    using Information::UIContentsText;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    OpenProducts();
    auto* dialog = Products();
    EXPECT_EQ(dialog->textSpecifiedCommercialTransactionsLaw->GetViewText(),
              Message("G_shop_fubojem_dialog_0001"));
    EXPECT_EQ(dialog->textFundSettlementLaw->GetViewText(), Message("G_shop_fubojem_dialog_0002"));
    // The point is kept from before a notice opens because it is probed twice: first it must show
    // the button's colour, later the notice's frame colour at the same offset, which proves that
    // the notice covers it.
    const engine::Vec2 lawButton =
        ScreenCentreOf(dialog->buttonSpecifiedCommercialTransactionsLaw->Owner());
    harness.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "zavel_gem_shop_products.png").string());
    Zavel::TestSupport::ExpectPixel(*backend, lawButton + engine::Vec2{-120, -20},
                                    ShopTemplateLook::kLawButtonColor);
    // Counted after the products are open, because opening them asks the server for the list. From
    // here on the number must not change.
    const std::size_t requests = server.Log().Size();

    struct Page {
        // A pointer to member lets one loop body serve both buttons; it is applied to the open
        // dialog with ->* below.
        engine::Ref<Zavel::Common::UIComponents::UIButton> UIShopFuboGemDialog::*button;
        const char* title;
        const char* law;
    };
    for (const Page& page : {Page{&UIShopFuboGemDialog::buttonSpecifiedCommercialTransactionsLaw,
                                  "G_shop_fubojem_dialog_0001", "G_shop_fubojem_law_0001"},
                             Page{&UIShopFuboGemDialog::buttonFundSettlementLaw,
                                  "G_shop_fubojem_dialog_0002", "G_shop_fubojem_law_0002"}}) {
        SCOPED_TRACE(page.title);
        Tap(ScreenCentreOf((dialog->*page.button)->Owner()));
        auto* notice = Find<InformationDetailsPopup>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->titleText->GetViewText(), Message(page.title));
        std::vector<std::string> texts;
        for (auto* block : notice->contentsRoot->GetComponentsInChildren<UIContentsText>()) {
            // Inactive blocks are passed over, and the comparison below is with a list of one. The
            // whole page must therefore sit in a single active block, not in one block per line.
            if (block->Owner().ActiveSelf()) {
                texts.push_back(std::string(block->text->GetViewText()));
                EXPECT_EQ(block->text->GetAlignment(), engine::Alignment::UpperLeft);
            }
        }
        const std::string law = Message(page.law);
        ASSERT_NE(law.find('\n'), std::string::npos) << "the page has lines";
        EXPECT_EQ(texts, std::vector<std::string>{law});

        harness.StepFrames(1);
        // One side is made a std::string so that the characters are compared; two const char
        // pointers would compare addresses.
        if (page.law == std::string("G_shop_fubojem_law_0001")) {
            backend->SaveScreenshot(
                (std::filesystem::path(::testing::TempDir()) / "zavel_gem_shop_law.png").string());
        }
        // The notice lies over the product dialog, its button and plates.
        Zavel::TestSupport::ExpectPixel(*backend, lawButton + engine::Vec2{-120, -20},
                                        Scenes::Common::Dialog::TemplateParts::FrameColor);
        Zavel::TestSupport::ExpectPixel(
            *backend, ScreenCentreOf(notice->closeButton->Owner()) + engine::Vec2{-25, -25},
            Scenes::Common::Dialog::TemplateParts::CancelColor);
        // The text block is as tall as its lines and they are drawn on it.
        auto* block = notice->contentsRoot->GetComponentInChildren<UIContentsText>();
        const auto [low, high] = ScreenRectOf(block->Owner());
        // The block must be at least 132 pixels tall. The same rectangle is scanned for drawn
        // pixels next, so a collapsed block would leave little or nothing to count there.
        EXPECT_GE(high.y - low.y, 6 * 22.0f);
        EXPECT_GT(
            PixelsDrawnOver(*backend, low, high, Scenes::Common::Dialog::TemplateParts::FrameColor),
            500);
        // The notice has to be gone before the next round: it covers the product dialog, whose
        // other button is tapped then, and the search must find the new notice.
        Tap(ScreenCentreOf(notice->closeButton->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(Find<InformationDetailsPopup>(), nullptr);
        EXPECT_TRUE(Products()->IsListShown()) << "the products stay";
    }
    EXPECT_EQ(server.Log().Size(), requests);
}

TEST_F(GemShopScreensTest, ABandThenASaleSetBoughtFromTheSettingsHeader) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    OpenSettings();
    SettingsHeader();
    // The id must already be saved at this point, since the result is dereferenced. It names the
    // same player to the server before and after the purchase.
    const std::string deviceId = *Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
        Zavel::Common::SavePrefs::SaveKey::DeviceId);
    const std::int64_t paidBefore = PaidGemsOf(deviceId);
    TapGemButton();
    TapBand(&UIShopAgeVerificationDialog::buttonAgeMiddle);
    Tap(kYes);
    ASSERT_TRUE(ListShown());
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(2);
    EXPECT_EQ(AgeDialog(), nullptr);
    auto* dialog = Products();
    EXPECT_EQ(Shown(dialog->SaleItems()), std::vector<std::string>{"gem_set_1000"});
    EXPECT_EQ(Shown(dialog->NormalItems()),
              (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
    // The list holds its views by their base type. static_cast checks nothing at run time, so this
    // relies on the sale list holding sale views.
    const auto& sale = static_cast<UIShopFuboGemItemSale&>(*dialog->SaleItems()[0]);
    // The total is the paid and the free gems together, 1000 + 200, shown with a separator. The
    // set count is the limit of 1 less the 0 bought so far.
    EXPECT_EQ(sale.textTotalCount->GetViewText(), MessageWith("G_shop_dialog_0004", "1,200"));
    EXPECT_EQ(sale.textBonusCount->GetViewText(), MessageWith("G_shop_fubojem_dialog_0004", "200"));
    EXPECT_EQ(sale.textSaleSetCount->GetViewText(), MessageWith("G_shop_dialog_0002", "1"));
    EXPECT_TRUE(sale.imageBonusBand->Owner().ActiveSelf());
    // A pack without free gems hides the bonus band and leaves the bonus text empty.
    EXPECT_FALSE(dialog->NormalItems()[0]->imageBonusBand->Owner().ActiveSelf());
    EXPECT_EQ(dialog->NormalItems()[0]->textBonusCount->GetViewText(), "");
    auto* inner = dialog->Owner().GetComponentInChildren<Header>();
    ASSERT_NE(inner, nullptr) << "the shop shows the balances";
    EXPECT_FALSE(inner->fuboGemPlusButton->IsInteractable());

    harness.StepFrames(1);
    // A sale plate and a normal pack's plate beside their texts.
    Zavel::TestSupport::ExpectPixel(*backend,
                                    ScreenCentreOf(sale.Owner()) + engine::Vec2{-255, -45},
                                    ShopTemplateLook::kSaleColor);
    Zavel::TestSupport::ExpectPixel(
        *backend, ScreenCentreOf(dialog->NormalItems()[1]->Owner()) + engine::Vec2{-255, -45},
        ShopTemplateLook::kNormalColor);

    Tap(ScreenCentreOf(dialog->SaleItems()[0]->Owner()));
    // The body holds more than the product's name, so the name is searched for in it, and the body
    // is printed if the wait fails.
    ASSERT_TRUE(Pump([this] {
        return framework_test::NewestDialogBody().find(Message("G_item_name_gem_set_1000")) !=
               std::string::npos;
    })) << framework_test::NewestDialogBody();
    const auto checks = server.Log().EntriesFor("gemshop/check");
    // One purchase makes one check, and it carries the age band chosen before the list was shown.
    ASSERT_EQ(checks.size(), 1u);
    ASSERT_TRUE(checks[0].body);
    EXPECT_EQ(localserver::TextAt(*checks[0].body, "ageVerificationType"), "middle");
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(5);
    const std::int64_t paidAfter = PaidGemsOf(deviceId);
    // Only the 1000 paid gems count here; the set's 200 free ones are no part of the paid balance.
    // Comparing with the earlier balance keeps the test free of what the player started with.
    EXPECT_EQ(paidAfter, paidBefore + 1000);
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    EXPECT_EQ(user->PaidFuboGem(), paidAfter) << "the client and the server agree";
    // The header shows paid and free gems together, and it is already up to date while the
    // purchase message is still open, as OK is tapped only afterwards.
    EXPECT_EQ(SettingsHeader()->fuboGemText->GetViewText(),
              std::to_string(user->GetTotalFuboGem()));

    Tap(kOk);
    // The first list request came with the opening. Waiting for a second one ties the checks below
    // to the refresh that follows OK.
    ASSERT_TRUE(Pump([this] { return server.Log().EntriesFor("gemshop/list").size() >= 2; }));
    ASSERT_TRUE(ListShown());
    EXPECT_TRUE(dialog->SaleItems().empty()) << "the set reached its limit";
    EXPECT_EQ(Shown(dialog->NormalItems()),
              (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
    Tap(ScreenCentreOf(dialog->buttonClose->Owner()));
    harness.StepFrames(3);
    EXPECT_EQ(Products(), nullptr);
    EXPECT_EQ(Find<FuboGemShopManager>(), nullptr);
}

// The sale set sold up to five times to a player.
class GemShopSetOfFive : public GemShopScreensTest {
protected:
    // The longer text around purchaseLimit picks out the set with 200 free gems, and it must match
    // menu.json to the letter, spaces included. The process id in the name keeps test processes
    // running at the same time apart.
    GemShopSetOfFive()
        : GemShopScreensTest(
              std::filesystem::path(),
              PatchedFixtures("gem_set_of_five_" + std::to_string(::getpid()), "menu.json",
                              R"("freeGemCnt": 200, "purchaseCnt": 0, "purchaseLimit": 1,)",
                              R"("freeGemCnt": 200, "purchaseCnt": 0, "purchaseLimit": 5,)")) {}
};

// The set's count is what is left of its limit after the player's purchases, as the server
// counts them: five, then four, then three.
TEST_F(GemShopSetOfFive, TwoBoughtOfFiveLeaveThree) {
    OpenProducts();
    UIShopFuboGemDialog* dialog = Products();
    // Three rounds check 5, 4 and 3 left, but the last one leaves before buying, so two sets are
    // bought. With a limit of 5 the set stays in the list after each purchase.
    for (int bought = 0; bought <= 2; ++bought) {
        SCOPED_TRACE(bought);
        ASSERT_EQ(Shown(dialog->SaleItems()), std::vector<std::string>{"gem_set_1000"});
        // The view is looked up again in each round, because a purchase brings a new list.
        const auto& sale = static_cast<UIShopFuboGemItemSale&>(*dialog->SaleItems()[0]);
        EXPECT_EQ(sale.Data().purchaseCnt, bought);
        EXPECT_EQ(sale.textSaleSetCount->GetViewText(),
                  MessageWith("G_shop_dialog_0002", std::to_string(5 - bought)));
        if (bought == 2) {
            break;
        }
        // A fatal failure inside the helper returns only from the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(BuyByTap(sale.Owner(), "G_item_name_gem_set_1000"));
        ASSERT_TRUE(Pump(NoRequestRunning));
        harness.StepFrames(2);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
