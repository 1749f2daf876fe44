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
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

struct Road {
    const char* name;
    engine::StoreAnswer store;
    // Frames after the purchase call at which the player is back in the game; -1: never.
    int resumeAfter;
    bool trustTheStore;
    std::vector<std::string> requests;  // after "gemshop/check"
    const char* dialog;                 // the message id of the dialog left open
    std::size_t ownedAfter;
    std::int64_t gemsAfter;
    std::size_t events;
    int cancelCode;  // of "gemshop/cancel" or "gemshop/failed", when sent
};

class GemShopPurchaseTest : public Zavel::TestSupport::LocalServerFixture,
                            public ::testing::WithParamInterface<Road> {
protected:
    GemShopPurchaseTest() {
        PrepareAppInBareScene();
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        Zavel::Common::User::UserManager::Instance().UserEventForAttribution().Initialize();
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(
            [this](std::string_view name, const std::map<std::string, std::string>&) {
                events += name == "purchase" ? 1 : 0;
            });
        store = std::make_shared<engine::TestStore>(folder / "ledger");
        store->SetProducts(engine::ReadStoreProducts(engine::AppPaths::ContentDirectory() /
                                                     "billing" / "test_store_products.txt"));
        engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName),
                                         store);
    }
    ~GemShopPurchaseTest() override {
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(nullptr);
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }

    std::vector<std::string> RequestsAfterTheCheck() {
        std::vector<std::string> paths;
        for (const char* path : {"gemshop/cancel", "gemshop/failed", "gemshop/complate"}) {
            if (!server.Log().EntriesFor(path).empty()) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    engine::storage_test::TempFolder folder;
    std::shared_ptr<engine::TestStore> store;
    std::string deviceId;
    int events = 0;
};

TEST_P(GemShopPurchaseTest, ThePurchaseEndsAsTheStoreAndTheServerSay) {
    const Road& road = GetParam();
    server.Api().TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(
        road.trustTheStore ? store->PublicKeyBase64()
                           : engine::TestStoreLedger(folder / "other").PublicKeyBase64()));
    auto* manager = FuboGemPurchaseManager::Instance();
    bool ready = false;
    manager->Init([&] { ready = true; });
    ASSERT_TRUE(Pump([&] { return ready; }));
    manager->SetAgeVerificationType(FuboGemPurchaseManager::AgeVerificationType::high);
    const auto list = Call<Protocol::GemShopListRequest, Protocol::GemShopListResponse>(
        Protocol::GemShopListRequest{});
    ASSERT_TRUE(list);
    const auto items = manager->GetShopItemList(*list);
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items.front().productId, "gem_pack_100");

    store->Script(engine::StoreCall::GetBuyIntent, road.store);
    bool closed = false;
    manager->BuyShopItem(items.front(), [&] { closed = true; });
    ASSERT_TRUE(Pump([&] { return store->CallCount(engine::StoreCall::GetBuyIntent) == 1; }));
    if (road.resumeAfter >= 0) {
        harness.GetRuntime().SetApplicationPaused(true);
        harness.StepFrames(road.resumeAfter);
        harness.GetRuntime().SetApplicationPaused(false);
    }
    const std::string expected = Zavel::Scenes::Common::Utility::MessageText(road.dialog);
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
    EXPECT_FALSE(closed) << "the dialog is still open";
    harness.Tap(0, {320, 408});
    harness.StepFrames(20);
    EXPECT_TRUE(closed);

    EXPECT_EQ(server.Log().EntriesFor("gemshop/check").size(), 1u);
    EXPECT_EQ(RequestsAfterTheCheck(), road.requests);
    EXPECT_EQ(store->OwnedPurchases().size(), road.ownedAfter);
    EXPECT_EQ(PaidGemsOf(deviceId), road.gemsAfter);
    EXPECT_EQ(events, static_cast<int>(road.events));
    for (const char* path : {"gemshop/cancel", "gemshop/failed"}) {
        for (const auto& entry : server.Log().EntriesFor(path)) {
            EXPECT_NE(entry.note.find("errorCode=" + std::to_string(road.cancelCode)),
                      std::string::npos)
                << entry.note;
        }
    }
}

using engine::StoreAnswer;
INSTANTIATE_TEST_SUITE_P(
    Roads, GemShopPurchaseTest,
    ::testing::Values(Road{"Credited",
                           StoreAnswer::Normal(),
                           -1,
                           true,
                           {"gemshop/complate"},
                           "G_shop_fubojem_dialog_0005",
                           0,
                           100,
                           1,
                           0},
                      Road{"Forged",
                           StoreAnswer::Normal(),
                           -1,
                           false,
                           {"gemshop/complate"},
                           "G_shop_store_payments_error_0001",
                           1,
                           0,
                           0,
                           0},
                      Road{"Cancelled",
                           StoreAnswer::Cancel(1),
                           -1,
                           true,
                           {"gemshop/cancel"},
                           "G_shop_store_payments_error_0001",
                           0,
                           0,
                           0,
                           1},
                      Road{"Failed",
                           StoreAnswer::Fail(6),
                           -1,
                           true,
                           {"gemshop/failed"},
                           "G_shop_store_payments_error_0001",
                           0,
                           0,
                           0,
                           6},
                      // Back in the game and the store never answers, having billed nothing.
                      Road{"SilentThenResumed",
                           StoreAnswer::Silent(),
                           2,
                           true,
                           {"gemshop/cancel"},
                           "G_shop_store_payments_error_0001",
                           0,
                           0,
                           0,
                           1},
                      // The store's success comes a few frames after the resume: still a success.
                      Road{"ResumedOneFrameBeforeTheSuccess",
                           StoreAnswer::Normal().AfterResume(1),
                           2,
                           true,
                           {"gemshop/complate"},
                           "G_shop_fubojem_dialog_0005",
                           0,
                           100,
                           1,
                           0},
                      Road{"ResumedThreeFramesBeforeTheSuccess",
                           StoreAnswer::Normal().AfterResume(3),
                           2,
                           true,
                           {"gemshop/complate"},
                           "G_shop_fubojem_dialog_0005",
                           0,
                           100,
                           1,
                           0},
                      // Billed, its answer never coming in time: found among the owned purchases.
                      Road{"ResumedLongBeforeTheSuccess",
                           StoreAnswer::Normal().AfterResume(600),
                           2,
                           true,
                           {"gemshop/complate"},
                           "G_shop_fubojem_dialog_0005",
                           0,
                           100,
                           1,
                           0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Scenes::Shop
