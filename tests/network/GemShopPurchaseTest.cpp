// One gem purchase through the purchase manager over the test store and the local server, for
// each way the store can answer: what is sent to the server, the dialog the player is left
// with, what the store still owns afterwards, the purchase events and the gems credited.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/GemShopListRequest.h"
#include "Common/Network/Http/Protocol/GemShopListResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Shop/FuboGemPurchaseManager.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store.h"
#include "engine/billing/test_store_ledger.h"
#include "engine/storage/app_paths.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/ServerStoreKey.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

using Zavel::TestSupport::ServerKey;

// One row of the table at the end of the file, filled by position, so moving or inserting a field
// means changing every row with it.
struct PurchaseRoad {
    const char* name;
    // Scripted for GetBuyIntent alone; the store's other calls, the consumption among them, get no
    // scripted answer in these roads.
    engine::StoreAnswer store;
    // Frames after the purchase call at which the player is back in the game; -1: never.
    int resumeAfter;
    // Set on the server before the purchase. In the table the roads that credit gems use
    // TheStores, while AnotherStores and None leave the billed purchase owned and no gems given.
    ServerKey serverKey;
    // Listed in the order RequestsAfterTheCheck looks for the paths, not in order of arrival, and
    // each path at most once however often it was sent.
    std::vector<std::string> requests;  // after "gemshop/check"
    const char* dialog;                 // the message id of the dialog left open
    std::size_t ownedAfter;
    // The device is registered anew by the fixture, so this is the whole paid balance and not a
    // difference: 100 after a credited gem_pack_100, 0 otherwise.
    std::int64_t gemsAfter;
    std::size_t events;
    // A road that sends neither request leaves this at 0, where nothing compares it, because the
    // loop over the log then has no entries.
    int cancelCode;  // of "gemshop/cancel" or "gemshop/failed", when sent
};

// Shares the device, the test store and the event count between the tests. The store is put in
// under the accessor's plugin class name, so the game reaches it by its ordinary lookup while the
// test scripts and inspects the same object. The sink and the plugin registration are static and
// outlive a test unless taken back, so whatever the constructor sets there the destructor must
// undo.
class GemShopPurchaseTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    GemShopPurchaseTest() {
        PrepareAppInBareScene();
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        Zavel::Common::User::UserManager::Instance().UserEventForAttribution().Initialize();
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(
            [this](std::string_view name, const std::map<std::string, std::string>&) {
                // Attribution events with other names reach this sink too and are not counted.
                events += name == "purchase" ? 1 : 0;
            });
        // The ledger lies in this test's own temporary folder, so no purchase is carried over from
        // one test to the next.
        store = std::make_shared<engine::TestStore>(folder / "ledger");
        store->SetProducts(engine::ReadStoreProducts(engine::AppPaths::ContentDirectory() /
                                                     "billing" / "test_store_products.txt"));
        // Must be done before ReadyManager initialises the purchase manager, which needs a store
        // to talk to. The constructor runs ahead of each test body, so the order holds.
        engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName),
                                         store);
    }
    ~GemShopPurchaseTest() override {
        // The sink holds `this`. The destructor's body runs before the members are destroyed, so
        // no event can reach `events` after it is gone.
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(nullptr);
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }

    // Asks the server's log for each path in a fixed order, which makes the result comparable with
    // a literal list. How often a path was sent is lost here; a test that cares counts the entries
    // itself.
    std::vector<std::string> RequestsAfterTheCheck() {
        std::vector<std::string> paths;
        for (const char* path : {"gemshop/cancel", "gemshop/failed", "gemshop/complate"}) {
            if (!server.Log().EntriesFor(path).empty()) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    // Initialisation ends in a callback, so the game is pumped until it comes. The age type is
    // then set to high, so that the purchases here do not depend on a player's answer to that
    // question. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    FuboGemPurchaseManager* ReadyManager() {
        auto* manager = FuboGemPurchaseManager::Instance();
        bool ready = false;
        manager->Init([&] { ready = true; });
        EXPECT_TRUE(Pump([&] { return ready; }));
        manager->SetAgeVerificationType(FuboGemPurchaseManager::AgeVerificationType::high);
        return manager;
    }

    // What the server lists now, as the shop shows it.
    IFuboGemShopPurchaseDelegate::ItemList Listed(FuboGemPurchaseManager& manager) {
        const auto list = Call<Protocol::GemShopListRequest, Protocol::GemShopListResponse>(
            Protocol::GemShopListRequest{});
        EXPECT_TRUE(list);
        // A failed call gives an empty list and not a null access; the callers stop on it with
        // their own ASSERT on an empty list.
        return list ? manager.GetShopItemList(*list) : IFuboGemShopPurchaseDelegate::ItemList{};
    }

    // Declared before `store`, and members are destroyed in reverse order, so the fixture lets go
    // of the store before the folder holding its ledger.
    engine::storage_test::TempFolder folder;
    std::shared_ptr<engine::TestStore> store;
    std::string deviceId;
    int events = 0;
};

// Keeps the parameter out of the base fixture, so that the plain tests run once and not once for
// every road.
class GemShopPurchaseRoads : public GemShopPurchaseTest,
                             public ::testing::WithParamInterface<PurchaseRoad> {};

// What may be bought: under the limit (below 1: none) and strictly before the end. An end
// equal to now is left out of the list, yet a view still showing it buys it.
TEST_F(GemShopPurchaseTest, TheListKeepsWhatCanBeBoughtNow) {
    using Zavel::Common::Utility::DateTime;
    auto* manager = ReadyManager();
    // The rows 1 ms apart are meaningful only if the list is judged at this same instant, so no
    // frame is stepped and no request sent between here and GetShopItemList.
    const DateTime now = Zavel::Scenes::Common::Utility::DateUtility::Now();
    struct Case {
        const char* productId;
        int purchaseLimit;
        int purchaseCnt;
        std::int64_t endFromNowMs;
    };
    // Each pair or triple sits on both sides of a border: 2 of 3 is kept and 3 of 3 is not, +1 ms
    // is kept while 0 and -1 are not. A limit of 0 lets 7 earlier purchases pass. The rows at
    // index 2 and 3 are bought further down by position, so new rows belong at the end.
    const std::vector<Case> cases = {
        {"no limit", 0, 7, 60'000},     {"below the limit", 3, 2, 60'000},
        {"at the limit", 3, 3, 60'000}, {"ends now", 0, 0, 0},
        {"ends in 1 ms", 0, 0, 1},      {"ended", 0, 0, -1},
    };
    Protocol::GemShopListResponse response;
    // The list in the response is optional and has to hold a vector before items can be pushed
    // into it.
    response.gemShopItemDataList.emplace();
    for (const Case& c : cases) {
        Protocol::Data::GemShopItemData item;
        item.productId = c.productId;
        item.purchaseLimit = c.purchaseLimit;
        item.purchaseCnt = c.purchaseCnt;
        item.endDt = DateTime::FromUnixMilliseconds(now.UnixMilliseconds() + c.endFromNowMs);
        response.gemShopItemDataList->push_back(item);
    }
    std::vector<std::string> kept;
    for (const auto& item : manager->GetShopItemList(response)) {
        kept.push_back(item.productId);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"no limit", "below the limit", "ends in 1 ms"}));

    // Tapped all the same: the end equal to now passes to the server's check, the full limit
    // is refused at once without a request.
    auto sold = *response.gemShopItemDataList;
    // The names in the table are labels for the failure text; a real product id is needed once the
    // item goes to the server and the store.
    sold[3].productId = "gem_pack_100";
    sold[3].endDt = now;
    // A cancel bills nothing and ends in a dialog and a request of its own, which shows that the
    // purchase got past the check and as far as the store.
    store->Script(engine::StoreCall::GetBuyIntent, engine::StoreAnswer::Cancel(1));
    bool closed = false;
    manager->BuyShopItem(sold[3], [&] { closed = true; });
    const std::string cancelled =
        Zavel::Scenes::Common::Utility::MessageText("G_shop_store_payments_error_0001");
    ASSERT_TRUE(Pump([&] { return framework_test::NewestDialogBody() == cancelled; }));
    EXPECT_EQ(server.Log().EntriesFor("gemshop/cancel").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("gemshop/check").size(), 1u);
    // The item is at 3 of 3. Its end is moved a minute ahead of the present clock, so that the
    // full limit is the one reason left to refuse it.
    sold[2].productId = "gem_pack_100";
    // Each answer sets the game's clock to the server's anew.
    sold[2].endDt = DateTime::FromUnixMilliseconds(
        Zavel::Scenes::Common::Utility::DateUtility::Now().UnixMilliseconds() + 60'000);
    manager->BuyShopItem(sold[2], [] {});
    harness.StepFrames(5);
    EXPECT_EQ(framework_test::NewestDialogBody(),
              Zavel::Scenes::Common::Utility::MessageText("G_shop_age_verification_0008"));
    // Still the one check of the cancelled purchase above: the refusal added none.
    EXPECT_EQ(server.Log().EntriesFor("gemshop/check").size(), 1u);
}

// The credit's request broken and its retry declined: the player gets the generic error and
// the shop its close, and the billed purchase stays with the store for the next recovery.
TEST_F(GemShopPurchaseTest, ADeclinedRetryOfTheCreditEndsWithTheErrorAndKeepsThePurchase) {
    // With the store's key trusted, the signature cannot be what stops the credit, and the 503 set
    // below is left as the cause.
    server.Api().TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(store->PublicKeyBase64()));
    auto* manager = ReadyManager();
    const auto items = Listed(*manager);
    ASSERT_FALSE(items.empty());
    SetFault("gemshop/complate=status:503");
    bool closed = false;
    manager->BuyShopItem(items.front(), [&] { closed = true; });
    // The retry question names the server's status; No declines it.
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody().find("G001503") != std::string::npos;
    })) << framework_test::NewestDialogBody();
    // Lets the dialog finish opening, since a tap made too early would not reach its button. The
    // frames after the tap cover the button's release.
    harness.StepFrames(30);
    harness.Tap(0, {190, 408});
    harness.StepFrames(20);
    const std::string failed =
        Zavel::Scenes::Common::Utility::MessageText("G_shop_store_payments_error_0001");
    ASSERT_TRUE(Pump([&] { return framework_test::NewestDialogBody() == failed; }))
        << framework_test::NewestDialogBody();
    harness.StepFrames(30);
    // The close callback waits for the player to confirm the error, not for the error to appear.
    EXPECT_FALSE(closed);
    harness.Tap(0, {320, 408});
    harness.StepFrames(20);
    EXPECT_TRUE(closed);
    // One entry means that the declined retry sent nothing more; the request answered with 503 is
    // itself in the log.
    EXPECT_EQ(server.Log().EntriesFor("gemshop/complate").size(), 1u);
    EXPECT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_EQ(PaidGemsOf(deviceId), 0);
    EXPECT_EQ(events, 0);
}

TEST_P(GemShopPurchaseRoads, ThePurchaseEndsAsTheStoreAndTheServerSay) {
    const PurchaseRoad& road = GetParam();
    Zavel::TestSupport::SetServerStoreKey(server.Api(), *store, folder / "other", road.serverKey);
    auto* manager = ReadyManager();
    const auto items = Listed(*manager);
    ASSERT_FALSE(items.empty());
    // Pins the product the table counts on: its 100 gems and the item name looked for in the
    // credited dialog.
    ASSERT_EQ(items.front().productId, "gem_pack_100");

    store->Script(engine::StoreCall::GetBuyIntent, road.store);
    bool closed = false;
    manager->BuyShopItem(items.front(), [&] { closed = true; });
    // Waits until the store has been asked, so that the pause below falls inside the open purchase
    // and not during the server's check.
    ASSERT_TRUE(Pump([&] { return store->CallCount(engine::StoreCall::GetBuyIntent) == 1; }));
    if (road.resumeAfter >= 0) {
        harness.GetRuntime().SetApplicationPaused(true);
        harness.StepFrames(road.resumeAfter);
        harness.GetRuntime().SetApplicationPaused(false);
    }
    const std::string expected = Zavel::Scenes::Common::Utility::MessageText(road.dialog);
    // Looks for a part of the text, not the whole. For the credited dialog that part is the item's
    // name. The std::string on one side makes the comparison of ids go by characters and not by
    // pointers.
    ASSERT_TRUE(Pump([&] {
        harness.StepFrames(1);
        return framework_test::NewestDialogBody().find(
                   road.dialog == std::string("G_shop_fubojem_dialog_0005")
                       ? Zavel::Scenes::Common::Utility::MessageText("G_item_name_gem_pack_100")
                       : expected) != std::string::npos;
    })) << framework_test::NewestDialogBody();
    // The consumption runs beside the dialog; the late answer of a resumed road comes too.
    harness.StepFrames(120);
    // The closing's product list covers the screen while it runs.
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    // Checked after all the waiting, so it also shows that neither the consumption nor a late
    // store answer closes the shop's purchase without the player's tap.
    EXPECT_FALSE(closed) << "the dialog is still open";
    harness.Tap(0, {320, 408});
    harness.StepFrames(20);
    EXPECT_TRUE(closed);

    EXPECT_EQ(server.Log().EntriesFor("gemshop/check").size(), 1u);
    EXPECT_EQ(RequestsAfterTheCheck(), road.requests);
    // Tells a consumed purchase from a kept one: Credited ends with 0 owned, Forged with 1, though
    // both sent the same request.
    EXPECT_EQ(store->OwnedPurchases().size(), road.ownedAfter);
    EXPECT_EQ(PaidGemsOf(deviceId), road.gemsAfter);
    EXPECT_EQ(events, static_cast<int>(road.events));
    // The code sent must be the road's own: Fail(6) has to appear as errorCode=6 in the note of
    // "gemshop/failed". SilentThenResumed expects 1 as well, the same as Cancel(1), although the
    // store gave no answer to take it from.
    for (const char* path : {"gemshop/cancel", "gemshop/failed"}) {
        for (const auto& entry : server.Log().EntriesFor(path)) {
            EXPECT_NE(entry.note.find("errorCode=" + std::to_string(road.cancelCode)),
                      std::string::npos)
                << entry.note;
        }
    }
}

using engine::StoreAnswer;
// The first three rows differ in the server's key alone, the next two in the store's answer, and
// the last four in what comes after a pause of 2 frames. Those four end in one of two ways: a
// cancel when nothing was billed, or the same result as Credited however late the success is. The
// row's name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Roads, GemShopPurchaseRoads,
    ::testing::Values(PurchaseRoad{"Credited",
                                   StoreAnswer::Normal(),
                                   -1,
                                   ServerKey::TheStores,
                                   {"gemshop/complate"},
                                   "G_shop_fubojem_dialog_0005",
                                   0,
                                   100,
                                   1,
                                   0},
                      PurchaseRoad{"Forged",
                                   StoreAnswer::Normal(),
                                   -1,
                                   ServerKey::AnotherStores,
                                   {"gemshop/complate"},
                                   "G_shop_store_payments_error_0001",
                                   1,
                                   0,
                                   0,
                                   0},
                      // A server that cannot check it yet: kept for a later report.
                      PurchaseRoad{"Unchecked",
                                   StoreAnswer::Normal(),
                                   -1,
                                   ServerKey::None,
                                   {"gemshop/complate"},
                                   "G_shop_store_payments_error_0001",
                                   1,
                                   0,
                                   0,
                                   0},
                      PurchaseRoad{"Cancelled",
                                   StoreAnswer::Cancel(1),
                                   -1,
                                   ServerKey::TheStores,
                                   {"gemshop/cancel"},
                                   "G_shop_store_payments_error_0001",
                                   0,
                                   0,
                                   0,
                                   1},
                      PurchaseRoad{"Failed",
                                   StoreAnswer::Fail(6),
                                   -1,
                                   ServerKey::TheStores,
                                   {"gemshop/failed"},
                                   "G_shop_store_payments_error_0001",
                                   0,
                                   0,
                                   0,
                                   6},
                      // Back in the game and the store never answers, having billed nothing.
                      PurchaseRoad{"SilentThenResumed",
                                   StoreAnswer::Silent(),
                                   2,
                                   ServerKey::TheStores,
                                   {"gemshop/cancel"},
                                   "G_shop_store_payments_error_0001",
                                   0,
                                   0,
                                   0,
                                   1},
                      // The store's success comes a few frames after the resume: still a success.
                      PurchaseRoad{"ResumedOneFrameBeforeTheSuccess",
                                   StoreAnswer::Normal().AfterResume(1),
                                   2,
                                   ServerKey::TheStores,
                                   {"gemshop/complate"},
                                   "G_shop_fubojem_dialog_0005",
                                   0,
                                   100,
                                   1,
                                   0},
                      PurchaseRoad{"ResumedThreeFramesBeforeTheSuccess",
                                   StoreAnswer::Normal().AfterResume(3),
                                   2,
                                   ServerKey::TheStores,
                                   {"gemshop/complate"},
                                   "G_shop_fubojem_dialog_0005",
                                   0,
                                   100,
                                   1,
                                   0},
                      // Billed, its answer never coming in time: found among the owned purchases.
                      PurchaseRoad{"ResumedLongBeforeTheSuccess",
                                   StoreAnswer::Normal().AfterResume(600),
                                   2,
                                   ServerKey::TheStores,
                                   {"gemshop/complate"},
                                   "G_shop_fubojem_dialog_0005",
                                   0,
                                   100,
                                   1,
                                   0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Scenes::Shop
