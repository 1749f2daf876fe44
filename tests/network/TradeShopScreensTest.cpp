// The coin trade shop in the running app against the local server: opened from the settings
// header's coin button, a trade confirmed with its before/after rows, and the gem shop offered
// when the gems fall short; all by taps at screen points.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Shop/ShopTemplates.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopTradeDetailsDialog.h"
#include "Scenes/Shop/UIShopTradeDialog.h"
#include "Scenes/Shop/UIShopTradeItem.h"
#include "Scenes/Shop/UITradeItemQtyDetails.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/SettingAppFixture.h"
#include "tests/network/StoreOnTheDevice.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::Shop {
namespace {

using Header = Scenes::Common::Header::Header;

// Plays coin trades through the real dialogs, with the local server's JSON patched before the app
// starts so that a gem balance or one broken trade is what sets a case apart. TapTrade is the
// usual way in: it opens the shop from the settings header and taps a row, after which either the
// details dialog or the offer of the gem shop is up. The tests then compare three views of the
// same trade: the texts on screen, the requests in the server's log and the totals in the user
// record.
constexpr engine::Vec2 kYes{450, 408};

// There is no default constructor, so a test needs a derived fixture that chooses the player or
// the shop data. StoreOnTheDevice is the first base and is therefore constructed before the app
// fixture.
class TradeShopScreensTest : public Zavel::TestSupport::StoreOnTheDevice,
                             public Zavel::TestSupport::SettingAppFixture {
protected:
    // A new player with `free` free and `paid` paid gems.
    static localserver::ServerOptions PlayerWithGems(int free, int paid) {
        // The name carries both amounts, such as trade_30_70, which keeps the balances apart. The
        // text to replace spans two lines of new_player.json, so it must match that file's line
        // break and indent exactly.
        return PatchedFixtures("trade_" + std::to_string(free) + "_" + std::to_string(paid),
                               "new_player.json", "\"freeFuboGem\": 50,\n  \"paidFuboGem\": 0,",
                               "\"freeFuboGem\": " + std::to_string(free) +
                                   ",\n  \"paidFuboGem\": " + std::to_string(paid) + ",");
    }

    // Beside 30 free gems.
    explicit TradeShopScreensTest(int paid) : TradeShopScreensTest(PlayerWithGems(30, paid)) {}
    // Shelves the templates of the list, the details and the age verification dialogs before a
    // test body can open them.
    explicit TradeShopScreensTest(localserver::ServerOptions options)
        : SettingAppFixture(std::move(options)) {
        for (
            auto item : {
                AssetBundleItem::Scenes__Shop__ShopTradeDialog__UITemplates__ShopTradeDialog,
                AssetBundleItem::
                    Scenes__Shop__ShopTradeDetailsDialog__UITemplates__ShopTradeDetailsDialog,
                AssetBundleItem::
                    Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog,
            }) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                                       Scenes::Common::Dialog::AssetPath(item));
        }
    }

    // Looks the list up anew at each call and gives null when there is none, so waits test the
    // pointer before asking IsListShown.
    static UIShopTradeDialog* List() { return Find<UIShopTradeDialog>(); }
    // Gives the product ids in row order. Inactive rows are skipped before their data is read, so
    // a row object that exists but is hidden does not count as shown.
    static std::vector<std::string> Shown(const std::vector<engine::Ref<UIShopTradeItem>>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) {
            if (row->Owner().ActiveSelf()) {
                ids.push_back(row->Data().productId);
            }
        }
        return ids;
    }
    // A failed assertion in here ends only this helper; the calling test runs on.
    void OpenCoinShop() {
        OpenSettings();
        // Taken before the shop opens, because the shop brings a Header of its own and a later
        // search could find that one.
        sceneHeader = Find<Header>();
        Tap(ScreenCentreOf(sceneHeader->fuboCoinPlusButton->Owner()));
        ASSERT_TRUE(Pump([] { return List() && List()->IsListShown(); }));
        harness.StepFrames(2);
    }
    // Opens the coin shop from the settings header and taps the trade `productId`.
    void TapTrade(const std::string& productId) {
        OpenCoinShop();
        // Only Rows() is searched, so the id of a limited trade such as coin_daily_5000 ends in
        // the failure below.
        for (const auto& row : List()->Rows()) {
            if (row->Data().productId == productId) {
                Tap(ScreenCentreOf(row->Owner()));
                return;
            }
        }
        FAIL() << productId << " is not listed";
    }
    // Fills the first "{0}" of a message. The message must contain one: otherwise find gives npos
    // and replace throws std::out_of_range.
    static std::string MessageWith(const char* id, const std::string& argument) {
        std::string text = Message(id);
        text.replace(text.find("{0}"), 3, argument);
        return text;
    }

    engine::Ref<Header> sceneHeader;  // the settings scene's own
};

// 30 free and 70 paid gems: exactly the price of the coin set with its bonus.
class TradeShopWithEnoughGems : public TradeShopScreensTest {
protected:
    TradeShopWithEnoughGems() : TradeShopScreensTest(70) {}
};

// One gem fewer.
class TradeShopOneGemShort : public TradeShopScreensTest {
protected:
    // 30 free and 69 paid gems make 99, against a price of 100.
    TradeShopOneGemShort() : TradeShopScreensTest(69) {}
};

// A trade of the server's list the shop can neither show nor make.
struct BrokenTrade {
    // Becomes part of the test's name as well as of the fixture's, so it is limited to characters
    // GoogleTest accepts there.
    const char* name;
    // Literal JSON text, spaces included, which `to` replaces.
    const char* from;  // in the fixture's coin shop
    const char* to;
    const char* productId;  // the trade left out
};

// The parameter is already set when GoogleTest constructs the fixture, which is why the
// constructor may use GetParam() to patch the menu.
class TradeShopWithABrokenTrade : public TradeShopScreensTest,
                                  public ::testing::WithParamInterface<BrokenTrade> {
protected:
    // Only menu.json is patched, so the player keeps the fixture's 50 free and 0 paid gems.
    TradeShopWithABrokenTrade()
        : TradeShopScreensTest(PatchedFixtures(std::string("trade_broken_") + GetParam().name,
                                               "menu.json", GetParam().from, GetParam().to)) {}

    // Counts the error lines that name the product. The space after the id keeps coin_1000 from
    // also matching a longer id such as coin_10000.
    int ReportsOf(const std::string& productId) const {
        int count = 0;
        for (const std::string& line : log.Texts(engine::LogType::Error)) {
            count += line.find("leaves out " + productId + " ") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Constructed after the base fixture and before the test body, so it is in place when the shop
    // first builds its list.
    Zavel::TestSupport::LogCapture log;
};

// The bad trade is left out with one report, through a trade of another and the list drawn
// anew; the rest of the shop trades as usual.
TEST_P(TradeShopWithABrokenTrade, TheTradeIsLeftOutWithOneReportAndTheRestTrade) {
    const std::string left = GetParam().productId;
    OpenCoinShop();
    std::vector<std::string> normal;
    // The expected list is both ordinary trades without the broken one: coin_12000 alone in the
    // cases that break coin_1000, coin_1000 alone for BonusOfHearts.
    for (const char* id : {"coin_1000", "coin_12000"}) {
        if (id != left) {
            normal.push_back(id);
        }
    }
    EXPECT_EQ(Shown(List()->Rows()), normal);
    EXPECT_EQ(Shown(List()->LimitRows()),
              (std::vector<std::string>{"coin_first_10000", "coin_daily_5000"}));
    EXPECT_EQ(ReportsOf(left), 1);

    // 20 of the player's 50 free gems for the daily coins.
    Tap(ScreenCentreOf(List()->LimitRows()[1]->Owner()));
    // The dialog is looked up straight after the tap, with no pumping: a trade the player can pay
    // for opens its confirmation at once.
    auto* confirm = Find<UIShopTradeDetailsDialog>();
    ASSERT_NE(confirm, nullptr) << framework_test::NewestDialogBody();
    harness.StepFrames(3);
    Tap(ScreenCentreOf(confirm->okButton->Owner()));
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody().find(Message("G_item_name_coin")) !=
               std::string::npos;
    })) << framework_test::NewestDialogBody();
    Tap(kOk);
    // The list is awaited again because the shop draws it anew after a trade, the moment a second
    // report could appear.
    ASSERT_TRUE(Pump([] { return List() && List()->IsListShown(); }));
    harness.StepFrames(3);
    // 50 gems less the 20 of the daily trade.
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(), 30);
    EXPECT_EQ(Shown(List()->Rows()), normal);
    EXPECT_EQ(ReportsOf(left), 1) << "told once";
}

// Each case breaks one condition of a trade: NoItem renames the itemData key so the item is
// missing, PriceInCoins asks for something other than gems, GivesGems and GivesACard give
// something other than coins, and BonusOfHearts has a bonus that is not coins. The lambda uses the
// case's name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Trades, TradeShopWithABrokenTrade,
    ::testing::Values(
        BrokenTrade{"NoItem", R"({"productId": "coin_1000", "itemData")",
                    R"({"productId": "coin_1000", "lost")", "coin_1000"},
        BrokenTrade{"PriceInCoins",
                    R"("qty": 1000, "name": "G_item_name_coin", "description": "", "orderNum": 0, )"
                    R"("iconParam": "coin"}, "moneyItemData": {"itemType": "gem")",
                    R"("qty": 1000, "name": "G_item_name_coin", "description": "", "orderNum": 0, )"
                    R"("iconParam": "coin"}, "moneyItemData": {"itemType": "coin")",
                    "coin_1000"},
        BrokenTrade{"GivesGems", R"({"productId": "coin_1000", "itemData": {"itemType": "coin")",
                    R"({"productId": "coin_1000", "itemData": {"itemType": "gem")", "coin_1000"},
        BrokenTrade{"GivesACard", R"({"productId": "coin_1000", "itemData": {"itemType": "coin")",
                    R"({"productId": "coin_1000", "itemData": {"itemType": "chara_card")",
                    "coin_1000"},
        BrokenTrade{"BonusOfHearts", R"("bonusItemData": {"itemType": "coin")",
                    R"("bonusItemData": {"itemType": "heart")", "coin_12000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeShopWithEnoughGems, AllTheGemsTradeForTheCoinSetFreeOnesFirst) {
    // The render system takes ownership of the backend, so the raw pointer is kept for reading
    // pixels and is valid only while `render` lives, here to the end of the test.
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    // The coins the player starts with; the confirmation row and the user record are both measured
    // from it.
    const std::int64_t coinsBefore = 1000;
    TapTrade("coin_12000");
    auto* list = List();
    EXPECT_EQ(list->titleText->GetViewText(), Message("G_shop_title_0001"));
    EXPECT_EQ(Shown(list->Rows()), (std::vector<std::string>{"coin_1000", "coin_12000"}));
    EXPECT_EQ(Shown(list->LimitRows()),
              (std::vector<std::string>{"coin_first_10000", "coin_daily_5000"}));
    const auto& set = *list->Rows()[1];
    EXPECT_EQ(set.itemQtyText->GetViewText(), MessageWith("G_shop_dialog_0006", "12000"));
    // Two messages are nested: 2000 is put into G_shop_dialog_0006, and that text into
    // G_shop_dialog_0001.
    EXPECT_EQ(set.bonusItemQtyText->GetViewText(),
              MessageWith("G_shop_dialog_0001", MessageWith("G_shop_dialog_0006", "2000")));
    // coin_1000 has no bonus, so its bonus text is switched off rather than left empty.
    EXPECT_FALSE(list->Rows()[0]->bonusItemQtyText->Owner().ActiveSelf());

    auto* confirm = Find<UIShopTradeDetailsDialog>();
    ASSERT_NE(confirm, nullptr);
    harness.StepFrames(3);
    struct Row {
        std::string name;
        std::string before;
        std::string after;
    };
    std::vector<Row> rows;
    for (const auto& row : confirm->Rows()) {
        rows.push_back({row->itemNameText->GetViewText(), row->fromItemQtyText->GetViewText(),
                        row->toItemQtyText->GetViewText()});
    }
    // Guards the three indexed reads that follow. The order is paid gems, free gems, coins.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, Message("G_shop_dialog_0008"));
    // The price of 100 takes all 30 free gems and leaves 70 for the paid ones, so both rows end at
    // 0.
    EXPECT_EQ(rows[0].before + ">" + rows[0].after, "70>0");
    EXPECT_EQ(rows[1].name, Message("G_shop_dialog_0009"));
    EXPECT_EQ(rows[1].before + ">" + rows[1].after, "30>0");
    EXPECT_EQ(rows[2].name, Message("G_item_name_coin"));
    // The coins go from 1000 to 13000, not 15000: the 2000 shown as a bonus in the list is not
    // added on top of the 12000.
    EXPECT_EQ(rows[2].before + ">" + rows[2].after,
              std::to_string(coinsBefore) + ">" + std::to_string(coinsBefore + 12000));
    // The shop's own header lies exactly over the scene's.
    auto* shopHeader = list->Owner().GetComponentInChildren<Header>();
    ASSERT_NE(shopHeader, nullptr);
    // Without this check the comparison of positions could be one header against itself.
    ASSERT_NE(shopHeader, sceneHeader);
    EXPECT_EQ(ScreenCentreOf(shopHeader->fuboGemPlusButton->Owner()),
              ScreenCentreOf(sceneHeader->fuboGemPlusButton->Owner()));
    // Kept for a look: the confirmation with its three before/after rows.
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "zavel_trade_confirmation.png").string());
    // The rows' plates beside their names, and the confirmation's frame.
    Zavel::TestSupport::ExpectPixel(
        *backend, ScreenCentreOf(confirm->Rows()[1]->Owner()) + engine::Vec2{-245, 0},
        ShopTemplateLook::kTradeRowColor);
    // The sample point lies 60 below the button's centre, past its face and on the frame around
    // it.
    Zavel::TestSupport::ExpectPixel(
        *backend, ScreenCentreOf(confirm->okButton->Owner()) + engine::Vec2{0, -60},
        Scenes::Common::Dialog::TemplateParts::FrameColor);
    // The confirmation covers the list it opened over: the list's close button is hidden.
    Zavel::TestSupport::ExpectPixel(*backend, ScreenCentreOf(list->closeButton->Owner()),
                                    Scenes::Common::Dialog::TemplateParts::FrameColor);

    // From here the trade is real: OK sends shop/buy, and the wait ends when the result message is
    // the newest dialog.
    Tap(ScreenCentreOf(confirm->okButton->Owner()));
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() ==
               MessageWith("G_shop_dialog_0010", Message("G_item_name_coin"));
    })) << framework_test::NewestDialogBody();
    EXPECT_EQ(server.Log().EntriesFor("shop/buy").size(), 1u);
    EXPECT_NE(Find<UIShopTradeDetailsDialog>(), nullptr) << "closed only by the result's OK";
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // The record already holds the new totals while the result message is still open.
    EXPECT_EQ(user->GetTotalFuboGem(), 0);
    EXPECT_EQ(user->GetTotalFuboCoin(), coinsBefore + 12000);
    Tap(kOk);
    harness.StepFrames(3);
    // The result's OK closes the confirmation along with the message and leaves the player at the
    // list.
    EXPECT_EQ(Find<UIShopTradeDetailsDialog>(), nullptr);
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(List()->IsListShown());
}

// The confirmation's gem rows, before and after: free gems are spent first and paid ones only
// for what the free ones leave of the price.
struct GemRows {
    const char* name;
    int free;
    int paid;
    const char* productId;  // coin_1000 costs 10 gems, coin_12000 100
    // Expected text of the first row, written before>after. With 30 free and 100 paid gems and a
    // price of 100, the free ones leave 70 to pay, so the paid row reads 100>30.
    const char* paidRow;
    // Expected text of the second row in the same form; it is there even when the player has no
    // free gems, as 0>0.
    const char* freeRow;
};

class TradeShopGemRows : public TradeShopScreensTest,
                         public ::testing::WithParamInterface<GemRows> {
protected:
    TradeShopGemRows() : TradeShopScreensTest(PlayerWithGems(GetParam().free, GetParam().paid)) {}
};

TEST_P(TradeShopGemRows, TheConfirmationTakesFreeGemsFirst) {
    TapTrade(GetParam().productId);
    auto* confirm = Find<UIShopTradeDetailsDialog>();
    ASSERT_NE(confirm, nullptr) << framework_test::NewestDialogBody();
    harness.StepFrames(3);
    // Only the two gem rows are read here, so the check asks for at least two and leaves the coin
    // row out.
    ASSERT_GE(confirm->Rows().size(), 2u);
    const auto row = [&](std::size_t at) {
        return std::string(confirm->Rows()[at]->fromItemQtyText->GetViewText()) + ">" +
               std::string(confirm->Rows()[at]->toItemQtyText->GetViewText());
    };
    EXPECT_EQ(row(0), GetParam().paidRow) << "paid";
    EXPECT_EQ(row(1), GetParam().freeRow) << "free";
}

// The cases cover a price of 100 split over both kinds, a price of 10 that 80 free gems cover
// alone (80>70, paid untouched), and the same price with no free gems, which falls wholly on the
// paid ones (100>90).
INSTANTIATE_TEST_SUITE_P(
    Rows, TradeShopGemRows,
    ::testing::Values(GemRows{"FreeThenPaid", 30, 100, "coin_12000", "100>30", "30>0"},
                      GemRows{"FreeAlone", 80, 100, "coin_1000", "100>100", "80>70"},
                      GemRows{"PaidAlone", 0, 100, "coin_1000", "100>90", "0>0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeShopOneGemShort, ATradeOneGemShortOffersTheGemShop) {
    TapTrade("coin_12000");
    // When the gems fall short no confirmation opens; the question about the gem shop takes its
    // place.
    EXPECT_EQ(Find<UIShopTradeDetailsDialog>(), nullptr);
    ASSERT_EQ(framework_test::NewestDialogBody(), Message("G_puzzleSetup_check_006"));
    Tap(kYes);
    // Yes leads to the age verification dialog, which stands before the gem shop.
    ASSERT_TRUE(Pump([] { return Find<UIShopAgeVerificationDialog>() != nullptr; }));
    EXPECT_NE(List(), nullptr) << "the list stays under the gem shop";
    // The shortfall is found in the app, so the server never hears of the trade.
    EXPECT_TRUE(server.Log().EntriesFor("shop/buy").empty());
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
