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
#include "tests/network/ServerStoreKey.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

constexpr engine::Vec2 kOk{320, 408};
using Zavel::TestSupport::ServerKey;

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
    // got to report; the server trusts the store's key unless told otherwise.
    void OpenStore(const std::vector<std::string>& products,
                   ServerKey serverKey = ServerKey::TheStores) {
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
        Zavel::TestSupport::SetServerStoreKey(server.Api(), *store, folder / "other", serverKey);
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
    ServerKey serverKey;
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
    OpenStore(c.products, c.serverKey);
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
    ::testing::Values(
        Case{"NothingPendingSendsNoRequest", {}, ServerKey::TheStores, 0, false, 0, 0, {}, 0},
        Case{"TwoPendingAreReportedOnceCreditedAndConsumed",
             {"gem_pack_100", "gem_pack_500"},
             ServerKey::TheStores,
             1,
             true,
             0,
             600,
             {"gem_pack_100", "gem_pack_500"},
             0},
        Case{"AForgedSignatureIsRefusedAndKeptAtTheStore",
             {"gem_pack_100"},
             ServerKey::AnotherStores,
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
             ServerKey::TheStores,
             1,
             true,
             1,
             100,
             {"gem_pack_100"},
             1},
        // Not checked, so not credited: kept for a report the server can check.
        Case{"AnUncheckedPurchaseIsKeptAtTheStoreAndReported",
             {"gem_pack_500"},
             ServerKey::None,
             1,
             false,
             1,
             0,
             {},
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

// An unchecked purchase stays with the store: every recovery reports it to the server, the
// fault is told once a run, and the recovery after the server can check it credits it.
TEST_F(GemShopRecoveryTest, AnUncheckedPurchaseIsToldOnceAndCreditedWhenItCanBeChecked) {
    OpenStore({"gem_pack_500"}, ServerKey::None);
    bool dialog = false;
    for (std::size_t recovery = 1; recovery <= 2; ++recovery) {
        ASSERT_TRUE(Recover(dialog));
        EXPECT_FALSE(dialog);
        SettleConsumptions();
        EXPECT_EQ(Reports(), recovery);
        EXPECT_EQ(store->OwnedPurchases().size(), 1u);
    }
    EXPECT_EQ(errorReports.size(), 1u);
    EXPECT_EQ(store->CallCount(engine::StoreCall::ConsumePurchase), 0);

    server.Api().TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(store->PublicKeyBase64()));
    ASSERT_TRUE(Recover(dialog));
    EXPECT_TRUE(dialog);
    Pump([&] { return server.Log().EntriesFor("gemshop/list").size() == 3; });
    harness.StepFrames(10, 0.0);
    EXPECT_TRUE(store->OwnedPurchases().empty());
    EXPECT_EQ(PaidGemsOf(deviceId), 500);
    EXPECT_EQ(events, std::vector<std::string>{"gem_pack_500"});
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
