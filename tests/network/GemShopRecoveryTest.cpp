// Purchases the store billed and the server never confirmed, closed through the shop manager
// over the test store and the local server: reported once, credited once per order, consumed
// only when the server has seen them, and never waited for beyond 30 s of frame time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Error/ServerLog.h"
#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/Network/Http/Protocol/GemShopCheckResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/test_store.h"
#include "engine/billing/test_store_ledger.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

constexpr engine::Vec2 kOk{320, 408};

class GemShopRecoveryTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    GemShopRecoveryTest() {
        PrepareAppInBareScene();
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"S_shop_store_parental_controls_0001",
              "購入が完了していないアイテムを付与しました"}});
        Zavel::Common::User::UserManager::Instance().UserEventForAttribution().Initialize();
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(
            [this](std::string_view name, const std::map<std::string, std::string>& values) {
                if (name == "purchase") {
                    events.push_back(values.at("content_id"));
                }
            });
        Zavel::Common::Error::ServerLog::Reset();
        Zavel::Common::Error::ServerLog::SetSender(
            [this](const Zavel::Common::Error::ServerLog::Request& report) {
                errorReports.push_back(report.message);
            });
    }
    ~GemShopRecoveryTest() override {
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(nullptr);
        Zavel::Common::Error::ServerLog::SetSender(nullptr);
        Zavel::Common::Error::ServerLog::Reset();
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }

    // Bills the products at the store before the game starts, as a purchase the game never
    // got to report; the server trusts the store's key unless told to trust another.
    void OpenStore(const std::vector<std::string>& products, bool trustTheStore = true) {
        {
            engine::TestStoreLedger ledger(folder / "ledger");
            for (const std::string& product : products) {
                const auto checked =
                    Call<Protocol::GemShopCheckRequest, Protocol::GemShopCheckResponse>(
                        Protocol::GemShopCheckRequest(
                            product, Protocol::GemShopCheckRequest::AgeVerificationType::high));
                ledger.Buy(product, checked ? checked->developerPayload : "", 1767225600000);
            }
        }
        store = std::make_shared<engine::TestStore>(folder / "ledger");
        engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName),
                                         store);
        const std::string key = trustTheStore
                                    ? store->PublicKeyBase64()
                                    : engine::TestStoreLedger(folder / "other").PublicKeyBase64();
        server.Api().TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(key));
    }

    // Runs the recovery as the title does, confirming its dialog when one opens; true when
    // its callback came. `dialogShown` tells whether the player had to confirm.
    bool Recover(bool& dialogShown) {
        auto* manager = FuboGemShopManager::Create();
        EXPECT_TRUE(Pump([&] { return manager->IsReady(); }));
        EXPECT_TRUE(manager->IsSupport());
        bool closed = false;
        manager->CloseWaitConsumeTransaction([&] { closed = true; });
        Pump([&] { return closed || !DialogManager::Instance().Dialogs().empty(); });
        dialogShown = !DialogManager::Instance().Dialogs().empty();
        if (dialogShown && !closed) {
            // Past the dialog's opening before the tap, past the button's release after it;
            // the closing's product list covers the screen while it runs.
            harness.StepFrames(30);
            Pump([] {
                return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
            });
            harness.Tap(0, kOk);
            harness.StepFrames(20);
        }
        engine::SceneObject::Destroy(&manager->Owner());
        return closed;
    }
    // Waits for the consumptions the recovery started to be over: the product list is
    // asked for as they start, and each takes a frame at the store.
    void SettleConsumptions() {
        Pump([&] { return !server.Log().EntriesFor("gemshop/list").empty(); });
        harness.StepFrames(10, 0.0);
    }
    std::size_t Reports() { return server.Log().EntriesFor("gemshop/complate").size(); }

    engine::storage_test::TempFolder folder;
    std::shared_ptr<engine::TestStore> store;
    std::string deviceId;
    std::vector<std::string> events;  // the purchase events' products
    std::vector<std::string> errorReports;
};

struct Case {
    const char* name;
    std::vector<std::string> products;
    bool trustTheStore;
    std::size_t reports;
    bool dialog;
    std::size_t ownedAfter;
    std::int64_t gemsAfter;
    std::vector<std::string> events;
    std::size_t errorReports;
};

class GemShopRecoveryCases : public GemShopRecoveryTest,
                             public ::testing::WithParamInterface<Case> {};

TEST_P(GemShopRecoveryCases, PendingPurchasesAreReportedCreditedAndConsumedAsTheServerSays) {
    const Case& c = GetParam();
    OpenStore(c.products, c.trustTheStore);
    bool dialog = false;
    EXPECT_TRUE(Recover(dialog)) << "the title goes on";
    EXPECT_EQ(dialog, c.dialog);
    if (c.reports > 0) {
        SettleConsumptions();
    }
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_EQ(store->OwnedPurchases().size(), c.ownedAfter);
    EXPECT_EQ(PaidGemsOf(deviceId), c.gemsAfter);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(errorReports.size(), c.errorReports);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GemShopRecoveryCases,
    ::testing::Values(Case{"NothingPendingSendsNoRequest", {}, true, 0, false, 0, 0, {}, 0},
                      Case{"TwoPendingAreReportedOnceCreditedAndConsumed",
                           {"gem_pack_100", "gem_pack_500"},
                           true,
                           1,
                           true,
                           0,
                           600,
                           {"gem_pack_100", "gem_pack_500"},
                           0},
                      Case{"AForgedSignatureIsRefusedAndKeptAtTheStore",
                           {"gem_pack_100"},
                           false,
                           1,
                           false,
                           1,
                           0,
                           {},
                           0},
                      // Not credited, so not consumed: a product the server does not sell stays
                      // with the store for the next recovery, and is looked into.
                      Case{"AProductNotOnSaleIsKeptAtTheStoreAndReported",
                           {"gem_pack_unknown", "gem_pack_100"},
                           true,
                           1,
                           true,
                           1,
                           100,
                           {"gem_pack_100"},
                           1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemShopRecoveryTest, AnOrderReportedAgainAfterAFailedConsumptionIsCreditedOnce) {
    OpenStore({"gem_pack_500"});
    store->Script(engine::StoreCall::ConsumePurchase, engine::StoreAnswer::Fail(6));
    bool dialog = false;
    ASSERT_TRUE(Recover(dialog));
    EXPECT_TRUE(dialog);
    SettleConsumptions();
    ASSERT_EQ(store->OwnedPurchases().size(), 1u) << "the failed consumption leaves it owned";
    EXPECT_EQ(PaidGemsOf(deviceId), 500);

    EXPECT_TRUE(events.empty()) << "no event for a purchase still owned";

    ASSERT_TRUE(Recover(dialog));
    EXPECT_TRUE(dialog) << "answered as credited, so that it is consumed";
    Pump([&] { return server.Log().EntriesFor("gemshop/list").size() == 2; });
    harness.StepFrames(10, 0.0);
    EXPECT_EQ(Reports(), 2u);
    EXPECT_TRUE(store->OwnedPurchases().empty()) << "consumed once the server had seen it";
    EXPECT_EQ(PaidGemsOf(deviceId), 500);
    EXPECT_EQ(events, std::vector<std::string>{"gem_pack_500"}) << "one event per order";
}

// Two closings at once (the title's and a shop's, say) find the same pending purchase: it is
// credited once, consumed once and told once.
TEST_F(GemShopRecoveryTest, OverlappingClosingsConsumeEachPurchaseOnce) {
    OpenStore({"gem_pack_500"});
    auto* manager = FuboGemShopManager::Create();
    ASSERT_TRUE(Pump([&] { return manager->IsReady(); }));
    int closed = 0;
    manager->CloseWaitConsumeTransaction([&] { ++closed; });
    manager->CloseWaitConsumeTransaction([&] { ++closed; });
    // Each dialog the closings open is confirmed as a player would.
    for (int dialogs = 0; closed < 2 && dialogs < 3; ++dialogs) {
        Pump([&] { return closed == 2 || !DialogManager::Instance().Dialogs().empty(); });
        if (closed == 2) {
            break;
        }
        harness.StepFrames(30);
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; });
        harness.Tap(0, kOk);
        harness.StepFrames(20);
    }
    ASSERT_EQ(closed, 2);
    SettleConsumptions();
    EXPECT_TRUE(store->OwnedPurchases().empty());
    EXPECT_EQ(store->CallCount(engine::StoreCall::ConsumePurchase), 1);
    EXPECT_EQ(PaidGemsOf(deviceId), 500);
    EXPECT_EQ(events, std::vector<std::string>{"gem_pack_500"});
    engine::SceneObject::Destroy(&manager->Owner());
}

TEST_F(GemShopRecoveryTest, AStoreThatNeverAnswersIsWaitedForThirtySecondsOfFrameTime) {
    OpenStore({"gem_pack_100"});
    store->Script(engine::StoreCall::GetPurchases, engine::StoreAnswer::Silent());
    auto* manager = FuboGemShopManager::Create();
    ASSERT_TRUE(Pump([&] { return manager->IsReady(); }));
    bool closed = false;
    manager->CloseWaitConsumeTransaction([&] { closed = true; });
    // Real time passes with the clock standing: no frame time, no end to the wait.
    harness.StepFrames(120, 0.0);
    EXPECT_FALSE(closed);
    // Exactly 30 s of frames is not yet beyond the limit; the next frame is.
    harness.StepFrames(30, 1.0);
    EXPECT_FALSE(closed);
    harness.StepFrames(1, 1.0);
    EXPECT_TRUE(closed);
    harness.StepFrames(5);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(store->OwnedPurchases().size(), 1u) << "kept for the next recovery";

    // The store, silent once, is asked afresh by the next recovery, which reports the purchase.
    bool dialog = false;
    ASSERT_TRUE(Recover(dialog));
    EXPECT_TRUE(dialog);
    EXPECT_EQ(Reports(), 1u);
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
