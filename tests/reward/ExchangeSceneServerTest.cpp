// The Exchange scene in the app against the local server, by taps at screen points: the
// footer menu's exchange button enters it on the server's stores; a good for friend medals is
// confirmed and exchanged, its cell and the balances show what the server answered; a good
// exchanged meanwhile is refused by the server, whose error reloads the scene with the first
// way back; the shortage dialogs say what is missing. The screen is checked at a few pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeResponse.h"
#include "Common/Network/Http/Protocol/ExchangeStoreRequest.h"
#include "Common/Network/Http/Protocol/ExchangeStoreResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Icon/ItemIconSceneCard.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Exchange/ExchangeLooks.h"
#include "Scenes/Exchange/ExchangeScene.h"
#include "Scenes/Exchange/Store/ExchangeService.h"
#include "Scenes/Exchange/Store/ExchangeStoreController.h"
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"
#include "Scenes/Exchange/Store/UIExchangeGoods.h"
#include "Scenes/Exchange/Store/UIExchangeStoreGoodsView.h"
#include "Scenes/Exchange/Store/UIExchangeStoreTab.h"
#include "Scenes/Exchange/Store/UIExchangeStoreView.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/reward/ExchangeTestItems.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/log_capture.h"
#include "tools/localserver/json_text.h"

namespace Zavel::Scenes::Exchange {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Protocol::Data::ExchangeStoreType;
using Store::UIExchangeGoods;
using Store::UIExchangeStoreView;

// The medal store's goods in the fixture: chara_exp_s for 30 friend medals, 5,000 coins for 50
// of them at 15 % off, hearts for 20 ranking medals and a card for 100.
constexpr int kExpGoods = 1;
constexpr int kCoinGoods = 2;
constexpr int kHeartGoods = 3;
constexpr int kCardGoods = 4;
namespace Data = Protocol::Data;

// The request path by which the tests count exchanges in the server's log.
constexpr const char* kCyclePath = "exchange/cycle/goods/exchange";
// The fill of each limited period's pick-up banner in the content.
const std::map<std::string, engine::Color> kPickupArt = {
    {"limited_001", {96 / 255.f, 176 / 255.f, 72 / 255.f, 1}},
    {"limited_002", {72 / 255.f, 160 / 255.f, 168 / 255.f, 1}},
    {"event_001", {232 / 255.f, 128 / 255.f, 56 / 255.f, 1}},
    {"event_002", {200 / 255.f, 88 / 255.f, 160 / 255.f, 1}}};
// The app's header bar.
constexpr engine::Color kHeaderBar{0.2f, 0.36f, 0.55f, 1};

// Brings the app up with a registered device, logged in, on the local server. The helpers act by
// taps and wait in real time for the server's answers; server-side facts are read from its log and
// its player record.
class ExchangeSceneServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    ExchangeSceneServerTest() {
        PrepareAppInBareScene();
        ExchangeScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__Exchange__UITemplates__UIExchangeStoreView,
              Dialog::AssetBundleItem::
                  Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog,
              Dialog::AssetBundleItem::
                  Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter}) {
            // The scene and its dialogs instantiate these templates, so they are shelved before
            // the app boots.
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // Which period is open depends on the server's clock, so the banners of all of them are
        // shelved.
        for (const auto& [limitedId, fill] : kPickupArt) {
            const std::string folder = "Ids/Exchange/" + limitedId + "/";
            Zavel::TestSupport::ShelveContentPicture(shelf, folder + "pickup_banner_" + limitedId);
            // Only events have a header banner besides the pick-up one.
            if (limitedId.starts_with("event")) {
                Zavel::TestSupport::ShelveContentPicture(shelf,
                                                         folder + "header_banner_" + limitedId);
            }
        }
        // Kept to look the player up on the server later.
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        // The inner parentheses keep the comma between the template arguments from splitting the
        // macro's argument. It is an EXPECT because an ASSERT returns a value-less result, which a
        // constructor does not allow.
        EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }

    // From the footer menu's exchange button, as the map opens it.
    UIExchangeStoreView* OpenExchange() {
        // The first action is the way back; counting its calls shows later whether the scene still
        // holds it.
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        // Gives the menu time to open before its button is tapped.
        harness.StepFrames(40);
        Tap(menu->exchangeStageButton->Owner());
        return SceneOpen();
    }

    // Waits for a first entry as well as for a reload. Returns null if the scene does not open in
    // time, so callers assert on the result before using it.
    UIExchangeStoreView* SceneOpen() {
        if (!PumpUntilSceneOpen(SceneBuildIndex::Exchange)) {
            return nullptr;
        }
        harness.StepFrames(10);
        return engine::SceneObject::FindFirstActive<UIExchangeStoreView>();
    }

    // Null if the store has no goods view. The index is the good's number, counted from 1 like the
    // constants above.
    static UIExchangeGoods* Cell(UIExchangeStoreView& view, ExchangeStoreType store, int index) {
        auto* goods = view.GoodsView(store);
        return goods ? goods->GoodsCell(index) : nullptr;
    }

    // Waits, since the text may depend on an answer of the server, and gives false if it never
    // shows.
    bool DialogSays(const std::string& body) {
        return Pump([&] { return framework_test::NewestDialogBody() == body; });
    }
    // Uses the newest system dialog unchecked, so one has to be open: call it after DialogSays has
    // succeeded.
    void TapOk() { Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()); }

    // Null if no confirmation shows in time. The result of Pump is not needed, as the pointer
    // tells the same.
    Dialog::CurrencyConsumeDialog* Confirmation() {
        Dialog::CurrencyConsumeDialog* dialog = nullptr;
        Pump([&] {
            dialog = engine::SceneObject::FindFirstActive<Dialog::CurrencyConsumeDialog>();
            return dialog != nullptr;
        });
        // Two more frames before a caller reads or taps the new dialog.
        harness.StepFrames(2);
        return dialog;
    }

    // Confirms the good's exchange and closes its result dialog.
    void Exchange(UIExchangeGoods& cell, const char* result) {
        // The result text is the caller's, so the same steps serve an exchange the server accepts
        // and one it refuses. A failed ASSERT ends only this helper, not the test.
        Tap(cell.goodsButton->Owner());
        Dialog::CurrencyConsumeDialog* confirmation = Confirmation();
        ASSERT_NE(confirmation, nullptr);
        Tap(confirmation->decisionButton->Owner());
        ASSERT_TRUE(DialogSays(result));
        TapOk();
    }

    // Counts every request on the path, including those a test sends itself through Call.
    std::size_t Logged(const std::string& path) { return server.Log().EntriesFor(path).size(); }

    // On to a day the fixture's event runs (the first 7 of each 14 days from 2023-01-01), an
    // hour clear of its end.
    void IntoTheEvent() {
        constexpr std::int64_t kDay = 24LL * 3600 * 1000;
        constexpr std::int64_t kFirstOpen = 1'672'531'200'000;
        // The server's clock, as the login's answer set the game's.
        const std::int64_t into =
            (Common::Utility::DateUtility::Now().UnixMilliseconds() - kFirstOpen) % (14 * kDay);
        // `into` is the place within the 14-day cycle. From 601,200,000 ms on, 7 days less an
        // hour, time moves to an hour after the next start: at 10 days in, that is 4 days and an
        // hour, or 349,200 seconds.
        if (into >= 7 * kDay - 3600'000) {
            PassPlayTime(static_cast<double>(14 * kDay - into) / 1000 + 3600);
            // Logging in again gives the game's clock the server's new time.
            ASSERT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
        }
    }

    std::int64_t CoinsOnServer() {
        // Stays -1 if the callback never runs, so a player not found cannot pass for one without
        // coins.
        std::int64_t coins = -1;
        server.Api().WithPlayer(deviceId, [&](const localserver::Player& p) {
            coins = p.freeFuboCoin + p.paidFuboCoin;
        });
        return coins;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::string deviceId;
    // Calls of the way back that OpenExchange handed to the menu.
    int returns = 0;
};

TEST_F(ExchangeSceneServerTest, AFriendMedalGoodFromTheFootersButtonShowsTheServersCounts) {
    // The render system takes ownership of the backend. Moving the pointer does not move the
    // object, so the reference taken first stays good for screenshots and pixels while `render`
    // lives.
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("exchange/load"), 1u);
    ASSERT_NE(view->GoodsView(ExchangeStoreType::fubo_currency_store), nullptr)
        << "the currency store shows first";
    // The balances of a new player in the fixture; the expected values further on are all counted
    // down from these.
    EXPECT_EQ(view->userMedalFriend->qtyText->GetViewText(), "300");
    EXPECT_EQ(view->userMedalRanking->qtyText->GetViewText(), "100");
    EXPECT_FALSE(view->userMedalMulti->Owner().ActiveSelf());
    EXPECT_FALSE(view->eventNewsButton->Owner().ActiveSelf());

    Tap(view->tab->tabButtonMedal->Owner());
    // The view of the first store is hidden, not removed, when another tab is chosen.
    EXPECT_FALSE(view->GoodsView(ExchangeStoreType::fubo_currency_store)->Owner().ActiveSelf());
    UIExchangeGoods* coins = Cell(*view, ExchangeStoreType::medal_store, kCoinGoods);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(view->tab->cycleInfoArea->ActiveSelf());
    EXPECT_FALSE(view->tab->limitedInfoArea->ActiveSelf());
    // Only the colon is looked for, since the time left depends on the clock.
    EXPECT_NE(view->tab->remainingTimeText->GetViewText().find(':'), std::string::npos);
    EXPECT_TRUE(coins->discountObject->ActiveSelf());
    EXPECT_EQ(coins->discountRateText->GetViewText(), "15%");
    EXPECT_EQ(coins->goodsQty->GetViewText(), "×5,000");
    // This is what is really paid, with the discount already in it: the balance falls from 300 to
    // 250 below.
    EXPECT_EQ(coins->price->qtyText->GetViewText(), "50");
    EXPECT_EQ(coins->exchangeTnfoText->GetViewText(), "交換回数 1/1");
    EXPECT_FALSE(coins->soldOutObject->ActiveSelf());
    EXPECT_FALSE(
        Cell(*view, ExchangeStoreType::medal_store, kExpGoods)->discountObject->ActiveSelf());

    // A frame has to be drawn after the last change before pixels are read.
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "exchange_medal_store.png");
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, ScreenAt(view->tab->Owner()) + engine::Vec2{305, -300},
                Looks::kBackgroundBlue);
    ExpectPixel(backend, ScreenAt(view->tab->tabBase->Owner()) + engine::Vec2{-290, 0},
                Looks::kTabMedal);
    ExpectPixel(backend, ScreenAt(*coins->discountObject) + engine::Vec2{-30, 12},
                Looks::kDiscount);

    Tap(coins->goodsButton->Owner());
    Dialog::CurrencyConsumeDialog* confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    // The row is made at run time inside the dialog's area, so it is looked up there instead of
    // through a field.
    auto* row =
        confirmation->beforeAfterArea->GetComponentInChildren<Common::Icon::UIItemQtyBeforeAfter>();
    ASSERT_NE(row, nullptr);
    // The dialog works out the balance after the exchange before anything is sent: 300 - 50 = 250.
    EXPECT_EQ(row->beforeAfterText->beforeText->GetViewText(), "300");
    EXPECT_EQ(row->beforeAfterText->afterText->GetViewText(), "250");
    EXPECT_EQ(Logged(kCyclePath), 0u) << "nothing is sent before the decision";
    Tap(confirmation->decisionButton->Owner());
    ASSERT_TRUE(DialogSays("交換しました"));
    TapOk();
    // The cell is the same object as before: a successful exchange updates it in place, with no
    // reload of the scene.
    EXPECT_TRUE(coins->soldOutObject->ActiveSelf());
    EXPECT_EQ(coins->exchangeTnfoText->GetViewText(), "交換回数 0/1");
    EXPECT_EQ(view->userMedalFriend->qtyText->GetViewText(), "250");
    // 1000 coins of a new player and the 5000 of the good, read from the server rather than the
    // screen.
    EXPECT_EQ(CoinsOnServer(), 6000);

    // Tapped again once sold out; the checks after it make sure that no dialog opens and no second
    // request goes out.
    Tap(coins->goodsButton->Owner());
    harness.StepFrames(10);
    EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr) << "a sold-out good does nothing";
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Dialog::CurrencyConsumeDialog>(), nullptr);
    EXPECT_EQ(Logged(kCyclePath), 1u);

    // The card costs 100 ranking medals, all there are, which makes the hearts at 20 unaffordable
    // for the next step.
    Exchange(*Cell(*view, ExchangeStoreType::medal_store, kCardGoods), "交換しました");
    EXPECT_EQ(view->userMedalRanking->qtyText->GetViewText(), "0");
    Tap(Cell(*view, ExchangeStoreType::medal_store, kHeartGoods)->goodsButton->Owner());
    ASSERT_TRUE(DialogSays("ランキングメダルが足りません"));
    TapOk();
    // The two are the coins and the card.
    EXPECT_EQ(Logged(kCyclePath), 2u) << "a shortage never reaches the server";

    Tap(view->tab->tabButtonLimited->Owner());
    auto* limited = view->GoodsView(ExchangeStoreType::limited_store);
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(limited->pickupArea->ActiveSelf());
    EXPECT_TRUE(limited->goodsArea->ActiveSelf());
    EXPECT_FALSE(limited->infoTextNoEvent->Owner().ActiveSelf());
    EXPECT_FALSE(view->tab->cycleInfoArea->ActiveSelf());
    EXPECT_TRUE(view->tab->limitedInfoArea->ActiveSelf());
    // The third limited good has no limit on its exchanges, which shows as a word in place of a
    // count.
    EXPECT_EQ(Cell(*view, ExchangeStoreType::limited_store, 2)->exchangeTnfoText->GetViewText(),
              "交換回数 無制限");
    // The banner's picture opens on a worker, in real time.
    ASSERT_TRUE(Pump([&] { return limited->pickupBanner->GetSprite() != nullptr; }));
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "exchange_limited_store.png");
    const auto* controller = engine::SceneObject::FindFirstActive<Store::ExchangeStoreController>();
    ASSERT_NE(controller, nullptr);
    // The id comes from the model because it changes with the date. Without one the empty string
    // is not in the table, so the next check stops the test before `at` could throw.
    const std::string limitedId =
        controller->StoreModel(ExchangeStoreType::limited_store)->StoreId.value_or("");
    ASSERT_TRUE(kPickupArt.contains(limitedId)) << limitedId;
    // The period's banner from the content, untinted.
    ExpectPixel(backend, ScreenAt(limited->pickupBanner->Owner()) + engine::Vec2{0, 40},
                kPickupArt.at(limitedId));
    ExpectPixel(backend, ScreenAt(view->tab->Owner()) + engine::Vec2{305, -300},
                Looks::kBackgroundGreen);

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    // The footer's left button leads back, and it must run the action given when the menu was
    // opened.
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(returns, 1);
}

TEST_F(ExchangeSceneServerTest, AGoodTheServerRefusesReloadsTheSceneWithTheFirstWayBack) {
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    Tap(view->tab->tabButtonMedal->Owner());
    // Exchanged meanwhile elsewhere: the screen still offers it.
    const auto load = Call<Protocol::ExchangeStoreRequest, Protocol::ExchangeStoreResponse>({});
    // Each level of the answer may be absent and is checked before it is followed.
    ASSERT_TRUE(load && load->stores && load->stores->medalStore);
    // The first good of the list is the one the screen shows as kExpGoods.
    const auto& first = load->stores->medalStore->goodsList->front();
    // This request goes straight to the server, so neither the cell nor the balance on the screen
    // learns of it.
    ASSERT_TRUE((Call<Protocol::ExchangeCycleGoodsExchangeRequest,
                      Protocol::ExchangeCycleGoodsExchangeResponse>(
        {ExchangeStoreType::medal_store, first})));

    // The cell still looks available, so the client sends the request and the refusal comes from
    // the server.
    Exchange(*Cell(*view, ExchangeStoreType::medal_store, kExpGoods),
             "交換できませんでした\n交換所の情報を更新します");
    // OK has started the reload. From here on only the new view is used, since the old one and its
    // cells belong to the scene being left.
    UIExchangeStoreView* reloaded = SceneOpen();
    ASSERT_NE(reloaded, nullptr);
    // The first entry, the test's own load and the reload.
    EXPECT_EQ(Logged("exchange/load"), 3u);
    Tap(reloaded->tab->tabButtonMedal->Owner());
    EXPECT_TRUE(
        Cell(*reloaded, ExchangeStoreType::medal_store, kExpGoods)->soldOutObject->ActiveSelf());
    // 300 - 30 = 270: the refused second exchange has cost nothing.
    EXPECT_EQ(reloaded->userMedalFriend->qtyText->GetViewText(), "270") << "paid once";
    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    // The menu was opened only once, so the reload has to carry its action over for the button to
    // work.
    EXPECT_EQ(returns, 1) << "the way back of the first entry";
}

TEST_F(ExchangeSceneServerTest, AShownCycleStoreThatClosesAsksToReloadIntoTheNextCycle) {
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    Tap(view->tab->tabButtonMedal->Owner());
    auto* controller = engine::SceneObject::FindFirstActive<Store::ExchangeStoreController>();
    ASSERT_NE(controller, nullptr);
    const auto* medal = controller->StoreModel(ExchangeStoreType::medal_store);
    // Kept as a copy, because the model goes with the scene when it reloads.
    const std::string cycleId = medal->StoreId.value_or("");
    // Milliseconds from the game's present time to the close the server gave.
    const std::int64_t toClose = medal->Data->closeTime->UnixMilliseconds() -
                                 Common::Utility::DateUtility::Now().UnixMilliseconds();
    // Past the close, then the minute change on which the shown store is judged.
    PassPlayTime(static_cast<double>(toClose) / 1000 + 1);
    // 3660 frames are 61 seconds at 60 a second, so a minute change falls among them whatever
    // second they start at.
    harness.StepFrames(61 * 60);
    ASSERT_TRUE(DialogSays("交換所の商品が入れ替わりました\n情報を更新します"));
    // Noticing the close is the client's own work, done on its clock; the server is asked only
    // after OK.
    EXPECT_EQ(Logged("exchange/load"), 1u) << "nothing is asked before OK";
    TapOk();
    UIExchangeStoreView* reloaded = SceneOpen();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(Logged("exchange/load"), 2u);
    // Looked up again, since the earlier pointer belongs to the scene that was replaced.
    controller = engine::SceneObject::FindFirstActive<Store::ExchangeStoreController>();
    ASSERT_NE(controller, nullptr);
    // A cycle store's id is a number written as text, and the next cycle's is one higher. An
    // absent id would compare unequal and fail here too.
    EXPECT_EQ(controller->StoreModel(ExchangeStoreType::medal_store)->StoreId,
              std::to_string(std::stoll(cycleId) + 1));
}

// The shortage check on the balance the client knows: each currency's dialog, with what is
// missing; exactly enough opens the confirmation, whose 64-bit balance saturates.
TEST_F(ExchangeSceneServerTest, AShortageSaysWhatIsMissingPerCurrency) {
    // The balances are made by hand and given straight to the service, so this test opens no
    // Exchange scene: 30 friend medals, no ranking medals and 9 event points.
    Data::ExchangeCurerncyData currency;
    currency.medals.emplace();
    currency.medals->friend_ = Item(Data::ItemType::exchange_currency_regular, "medal_friend", 30,
                                    "item_name_medal_friend");
    currency.medals->ranking = Item(Data::ItemType::exchange_currency_regular, "medal_ranking", 0);
    currency.currentEventCurrency =
        Item(Data::ItemType::exchange_currency_event, "event_point_001", 9);
    const Store::ExchangeUserCurrencyModel model(currency);
    // A price and the dialog it has to lead to.
    struct Row {
        Data::ExchangeGoodsPrice price;
        const char* dialog;  // empty: the confirmation opens
    };
    // The medal and point rows ask for exactly one more than there is, and so does the coin row,
    // with 1001 against 1000. The gem row asks for 55 of 50 and must name the 5 missing. The last
    // asks for just the 30 medals there are, which is enough.
    const std::vector<Row> rows = {
        {{"medal_friend", Data::ItemType::exchange_currency_regular, 31},
         "フレンドメダルが足りません"},
        {{"medal_ranking", Data::ItemType::exchange_currency_regular, 1},
         "ランキングメダルが足りません"},
        {{"event_point_001", Data::ItemType::exchange_currency_event, 10},
         "交換に必要なポイントが足りません"},
        {{"gem", Data::ItemType::gem, 55}, "ジェムが5個足りません\nジェムを購入しますか？"},
        {{"coin", Data::ItemType::coin, 1001}, "コインが1枚足りません\nコインを交換しますか？"},
        {{"medal_friend", Data::ItemType::exchange_currency_regular, 30}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.price.itemId + " " + std::to_string(row.price.qty));
        Data::ExchangeCycleGoodsData goods;
        goods.goodsDetail.price = row.price;
        Store::ExchangeService::ExchangeCycleGoods(model, ExchangeStoreType::medal_store,
                                                   Store::ExchangeGoodsModel(goods), {}, {});
        harness.StepFrames(2);
        // True unless the text is empty, as its first character is then the closing zero.
        if (*row.dialog) {
            EXPECT_EQ(framework_test::NewestDialogBody(), row.dialog);
            auto* dialog = framework_test::NewestSystemDialog();
            ASSERT_NE(dialog, nullptr);
            // OK alone, or No beside Yes.
            Tap(dialog->buttonBottomCenter->Owner().ActiveSelf()
                    ? dialog->buttonBottomCenter->Owner()
                    : dialog->buttonBottomLeft->Owner());
            // The dialog has been closed by the tap, so the next row cannot mistake it for its
            // own.
            continue;
        }
        Dialog::CurrencyConsumeDialog* confirmation = Confirmation();
        ASSERT_NE(confirmation, nullptr);
        // Cancelled, so this row sends nothing either.
        Tap(confirmation->cancelButton->Owner());
    }
    // Neither a shortage nor a cancelled confirmation may reach the server.
    EXPECT_EQ(Logged(kCyclePath), 0u);

    // Raises one balance of the user data to 5,000,000,000, more than 32 bits hold; the price of
    // 100 gems is then easily covered.
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        {}, {}, {}, {}, {}, {}, {}, {}, {}, 5'000'000'000, {}, {}, {}, {}, {}, {}, {},
        Zavel::Common::User::UserManager::Instance().UserData()->CurrentIntroductionProgress());
    Data::ExchangeCycleGoodsData gems;
    gems.goodsDetail.price = {"gem", Data::ItemType::gem, 100};
    Store::ExchangeService::ExchangeCycleGoods(model, ExchangeStoreType::fubo_currency_store,
                                               Store::ExchangeGoodsModel(gems), {}, {});
    Dialog::CurrencyConsumeDialog* confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    auto* row =
        confirmation->beforeAfterArea->GetComponentInChildren<Common::Icon::UIItemQtyBeforeAfter>();
    ASSERT_NE(row, nullptr);
    // The largest signed 32-bit number. Cutting off the upper bits would show 705032704 instead.
    EXPECT_EQ(row->beforeAfterText->beforeText->GetViewText(), "2147483647");
}

// The screen's vertical extent of an object: its lowest and highest point.
std::pair<float, float> ScreenSpan(engine::SceneObject& object) {
    // Two opposite corners are enough for the vertical extent, and taking the lesser and the
    // greater makes their order unimportant. The object has to lie under a canvas, which does the
    // conversion to the screen.
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    const float a = canvas->WorldToScreen(corners[0]).y;
    const float b = canvas->WorldToScreen(corners[2]).y;
    return {std::min(a, b), std::max(a, b)};
}

// The medal store's seven goods make three rows, more than the screen shows: a drag that starts
// on a good scrolls the grid without choosing it, and the last row's good, brought into view, is
// exchanged by a tap on its part that was hidden.
TEST_F(ExchangeSceneServerTest, TheGoodsGridScrollsByADragAndItsLastGoodIsThenExchanged) {
    constexpr int kLastGoods = 7;  // 10 hearts for 40 friend medals
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    Tap(view->tab->tabButtonMedal->Owner());
    auto* goodsView = view->GoodsView(ExchangeStoreType::medal_store);
    ASSERT_NE(goodsView, nullptr);
    auto* scroll = goodsView->Owner().GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    UIExchangeGoods* first = Cell(*view, ExchangeStoreType::medal_store, 1);
    UIExchangeGoods* last = Cell(*view, ExchangeStoreType::medal_store, kLastGoods);
    ASSERT_TRUE(first && last);
    // Both spans are taken before the drag. The last row must start with its top in view and its
    // lower edge more than 20 px below it, or the scrolling would prove nothing.
    const auto [viewBottom, viewTop] = ScreenSpan(scroll->Owner());
    const auto [lastBottom, lastTop] = ScreenSpan(last->Owner());
    ASSERT_LT(lastBottom, viewBottom - 20) << "the last row is cut off at first";
    ASSERT_GT(lastTop, viewBottom);

    // Up by a finger on the first good, past the end; the grid springs back to its end.
    const engine::Vec2 start = ScreenAt(first->Owner());
    harness.TouchDown(0, start);
    harness.StepFrames(1);
    // Ten moves of 30 px with a frame after each, so the scroll sees a finger moving 300 px and
    // not one jump.
    for (int i = 1; i <= 10; ++i) {
        harness.TouchMove(0, {start.x, start.y + 30.0f * static_cast<float>(i)});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, {start.x, start.y + 300});
    // The grid has come to rest once it is not dragged, hardly moves and its position is about 0,
    // the bottom end. 600 frames are the limit for the spring back.
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            return !scroll->IsDragging() && std::abs(scroll->Velocity().y) < 1 &&
                   std::abs(scroll->VerticalNormalizedPosition()) < 0.01f;
        },
        600))
        << "at the bottom end: " << scroll->VerticalNormalizedPosition();
    harness.StepFrames(10);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Dialog::CurrencyConsumeDialog>(), nullptr)
        << "a drag chooses no good";
    const auto [movedBottom, movedTop] = ScreenSpan(last->Owner());
    // One pixel of tolerance, as the spring may stop just short of the end.
    EXPECT_GE(movedBottom, viewBottom - 1) << "the last row shows whole";
    // The row keeps its height, so it has moved rather than been squeezed into view.
    EXPECT_NEAR(movedTop - movedBottom, lastTop - lastBottom, 0.5f);

    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "exchange_medal_store_scrolled.png");
    using Zavel::TestSupport::ExpectPixel;
    // A point of the good's plate 8 px above its lower edge, hidden before the drag.
    const float right = ScreenAt(last->Owner()).x + 80;
    // The same point of the good, 8 px above its lower edge, lay below the visible area before the
    // drag.
    ASSERT_LT(lastBottom + 8, viewBottom);
    ExpectPixel(backend, engine::Vec2{right, movedBottom + 8}, Looks::kCell);
    // A tap at the raw screen point, not on the object, so the good is found only if the part
    // brought into view takes touches.
    harness.Tap(0, {right, movedBottom + 8});
    harness.StepFrames(20);
    Dialog::CurrencyConsumeDialog* confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    Tap(confirmation->decisionButton->Owner());
    ASSERT_TRUE(DialogSays("交換しました"));
    TapOk();
    EXPECT_EQ(Logged(kCyclePath), 1u);
    EXPECT_TRUE(last->soldOutObject->ActiveSelf());
    // 300 - 40 = 260.
    EXPECT_EQ(view->userMedalFriend->qtyText->GetViewText(), "260") << "as the server answered";
    std::int64_t hearts = -1;
    server.Api().WithPlayer(deviceId, [&](const localserver::Player& p) { hearts = p.heart; });
    EXPECT_EQ(hearts, 15) << "5 of a new player and the good's 10";
}

// While the event runs (the first 7 of each 14 days from 2023-01-01 in the fixture), its header
// banner and its pick-up banner are the period's art from the content.
TEST_F(ExchangeSceneServerTest, TheRunningEventShowsItsHeaderAndPickupBannersFromTheContent) {
    // An ASSERT inside the helper ends only the helper, so the macro is needed to stop the test.
    // Time has to be moved before the scene opens, as the stores are loaded on entry.
    ASSERT_NO_FATAL_FAILURE(IntoTheEvent());
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    auto* controller = engine::SceneObject::FindFirstActive<Store::ExchangeStoreController>();
    ASSERT_NE(controller, nullptr);
    const auto* event = controller->StoreModel(ExchangeStoreType::event_store);
    // Makes sure the event is really open, so a mistake in the dates shows here and not as a
    // missing banner.
    ASSERT_TRUE(event && event->IsOpen());
    const std::string eventId = event->StoreId.value_or("");
    ASSERT_TRUE(kPickupArt.contains(eventId)) << eventId;
    Tap(view->tab->tabButtonEvent->Owner());
    auto* goods = view->GoodsView(ExchangeStoreType::event_store);
    ASSERT_NE(goods, nullptr);
    EXPECT_TRUE(goods->pickupArea->ActiveSelf());
    // The two pictures load independently of the steps, so both must be there before the frame
    // that is checked.
    ASSERT_TRUE(
        Pump([&] { return view->topImage->GetSprite() && goods->pickupBanner->GetSprite(); }));
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "exchange_event_store.png");
    using Zavel::TestSupport::ExpectPixel;
    // The header banner is of its pick-up banner's colour.
    ExpectPixel(backend, ScreenAt(view->topImage->Owner()) + engine::Vec2{-200, 0},
                kPickupArt.at(eventId));
    // The banner shows whole under the app's header: its top just under the header's edge, the
    // header's bar just above, and its bottom clear of the balances under it (inside the art's
    // darker rim).
    auto* header = engine::SceneObject::FindFirstActive<Common::Header::Header>();
    ASSERT_NE(header, nullptr);
    // The lower end of the header's span. Screen y grows upwards, so what lies under the header
    // has smaller values.
    const float headerBottom = ScreenSpan(header->Owner()).first;
    const auto [bannerBottom, bannerTop] = ScreenSpan(view->topImage->Owner());
    // With the next check this places the banner's top between 4 px below the header's edge and
    // half a pixel above it.
    EXPECT_LE(bannerTop, headerBottom + 0.5f);
    EXPECT_GT(bannerTop, headerBottom - 4) << "the banner sits right under the header";
    // A column 200 px left of the banner's middle; the three points on it lie 8 px inside the
    // banner's top, 3 px inside the header and 8 px inside the banner's bottom.
    const float left = ScreenAt(view->topImage->Owner()).x - 200;
    ExpectPixel(backend, engine::Vec2{left, bannerTop - 8}, kPickupArt.at(eventId));
    ExpectPixel(backend, engine::Vec2{left, headerBottom + 3}, kHeaderBar);
    ExpectPixel(backend, engine::Vec2{left, bannerBottom + 8}, kPickupArt.at(eventId));
    // The pick-up banner shows across its width: the pick-up good's picture and cell lie under
    // it, clear of its left and right parts.
    for (const float x : {-250.f, -180.f, 0.f, 150.f, 250.f}) {
        ExpectPixel(backend, ScreenAt(goods->pickupBanner->Owner()) + engine::Vec2{x, 40},
                    kPickupArt.at(eventId));
    }
    // The background tells the stores apart: blue for medals, green for the limited store and
    // orange for the event.
    ExpectPixel(backend, ScreenAt(view->tab->Owner()) + engine::Vec2{305, -300},
                Looks::kBackgroundOrange);
}

// The event's scene card good wears the small frame of the card's rarity over its picture: the
// server sends the rarity the icon picks its frame by, so the client reports no error.
TEST_F(ExchangeSceneServerTest, TheEventsSceneCardGoodWearsItsRaritysFrame) {
    constexpr int kSceneCardGoods = 1;  // scene002, of rarity 2
    constexpr engine::Color kRarity2Frame{0x5A / 255.f, 0xAA / 255.f, 0x6E / 255.f, 1};
    constexpr engine::Color kScene002Picture{0x50 / 255.f, 0x90 / 255.f, 0xD0 / 255.f, 1};
    using Zavel::Common::Network::Http::Protocol::Data::ItemType;
    using Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader;
    using SceneFrame = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    // The fixture leaves out the scene card's icon template, picture and frame, so they are
    // shelved here, before the scene opens and asks for them.
    chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                               ItemIconLoader::SmallIconPath(ItemType::scene_card));
    Zavel::TestSupport::ShelveContentPicture(
        shelf,
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader::GetCardSmallName(
            "scene002"));
    // The small frame of rarity 2. Were another rarity to reach the icon, it would look for a
    // frame that is not on the shelf.
    Zavel::TestSupport::ShelveContentPicture(
        shelf, SceneFrame::GetFrameSpriteName(SceneFrame::FrameType::S, 2));
    ASSERT_NO_FATAL_FAILURE(IntoTheEvent());
    // Capturing starts before the scene opens, so messages from building the icon are included.
    Zavel::TestSupport::LogCapture log;
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    UIExchangeStoreView* view = OpenExchange();
    ASSERT_NE(view, nullptr);
    Tap(view->tab->tabButtonEvent->Owner());
    UIExchangeGoods* cell = Cell(*view, ExchangeStoreType::event_store, kSceneCardGoods);
    ASSERT_NE(cell, nullptr);
    Common::Icon::ItemIconSceneCard* icon = nullptr;
    // The pictures open on a worker, in real time.
    ASSERT_TRUE(Pump([&] {
        // Searched anew on each step, because the icon may not exist until its template has
        // loaded; the null check covers the steps before that.
        icon = cell->iconArea->GetComponentInChildren<Common::Icon::ItemIconSceneCard>();
        return icon && icon->iconImage->GetSprite() && icon->frameImage->GetSprite();
    })) << "the good's icon with its picture and frame";
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "exchange_scene_card_good.png");
    // The icon is 100 units square: its rim is the frame's, inside it the card's picture.
    const auto [bottom, top] = ScreenSpan(icon->Owner());
    // Screen pixels per unit of the icon, so the points fit any scale: at 80 px high a unit is 0.8
    // px, and 47 units are 37.6 px.
    const float unit = (top - bottom) / 100;
    const engine::Vec2 centre = ScreenAt(icon->Owner());
    using Zavel::TestSupport::ExpectPixel;
    // The edge is 50 units from the middle, so 47 lies 3 units inside it on the frame and 36 lies
    // 14 units inside it, on the picture.
    ExpectPixel(backend, centre + engine::Vec2{-47 * unit, 0}, kRarity2Frame);
    ExpectPixel(backend, centre + engine::Vec2{-36 * unit, 0}, kScene002Picture);
    EXPECT_FALSE(log.Mentions("invalid rarity"));
    // The bare device lacks the other goods' pictures and the menu's music, which it reports;
    // nothing of the scene card's.
    for (const auto& report : server.Log().EntriesFor("client/error/log")) {
        // A report without a body gives an empty text, in which none of the words is found.
        const std::string text = report.body ? localserver::ToJsonText(*report.body) : "";
        EXPECT_EQ(text.find("SceneCard"), std::string::npos) << text;
        EXPECT_EQ(text.find("scene002"), std::string::npos) << text;
        EXPECT_EQ(text.find("rarity"), std::string::npos) << text;
    }
}

TEST_F(ExchangeSceneServerTest, TheGridIsThreeCellsARowTwentyHigherThanItsRows) {
    // The view is instantiated on a canvas of its own, as the height depends on the number of
    // goods alone and needs neither an entered scene nor a loaded store.
    engine::SceneObject* screen = Zavel::Scenes::SceneCanvas::Create(
        "Screen", Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1}));
    auto* view =
        engine::Runtime::Current()
            .Templates()
            .Instantiate(
                Dialog::AssetPath(
                    Dialog::AssetBundleItem::Scenes__Exchange__UITemplates__UIExchangeStoreView),
                screen)
            ->GetComponent<UIExchangeStoreView>();
    ASSERT_NE(view, nullptr);
    // Rows are the goods divided by three, rounded up: 7 make 3, while 6 fill exactly 2 and must
    // not add an empty third.
    for (const auto& [goods, rows] : {std::pair{7, 3}, std::pair{6, 2}, std::pair{1, 1}}) {
        SCOPED_TRACE(goods);
        Protocol::Data::ExchangeCycleStore store;
        store.storeType = ExchangeStoreType::medal_store;
        // The list is optional and has to exist before goods are added to it.
        store.goodsList.emplace();
        for (int i = 1; i <= goods; ++i) {
            store.goodsList->emplace_back().goodsDetail.goodsIndex = i;
        }
        const Store::ExchangeStoreModel model(store);
        // Each round makes a fresh copy of the goods view's template under the same parent, so no
        // cells of an earlier count remain in it.
        engine::SceneObject* made = engine::SceneObject::Instantiate(
            view->goodsViewTemplate->Owner(), view->goodsViewTemplate->Owner().Parent());
        auto* goodsView = made->GetComponent<Store::UIExchangeStoreGoodsView>();
        goodsView->InitWith(model, {}, nullptr);
        // The 20 are added once, not per row: with 3 rows the height is three cells and 20, with 1
        // row one cell and 20.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*goodsView->goodsArea).SizeDelta().y,
                        static_cast<float>(rows) * Looks::kCellSize.y + 20);
        EXPECT_FALSE(goodsView->pickupArea->ActiveSelf()) << "a cycle store has no pick-up";
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Exchange
