// A gem purchase cut off on its road by the end of the process, or given up on while the store
// was silent, is finished at the next start.
// The first run buys a pack by taps through the shop over the test store and the local server
// and ends at one point of the road: its runtime, its purchase manager and its store go, with
// whatever they still waited for. The next run is a new runtime with a new store over the same
// ledger file and a server restarted on the same players database; its title's recovery
// credits the order once and consumes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/billing/store_answer.h"
#include "engine/billing/test_store.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/network/GemShopAppFixture.h"
#include "tests/network/StoreOnTheDevice.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

// Where the first run ends.
enum class Cut {
    StoreAnswerOut,     // the store billed; its answer never reached the game
    CreditRequestLost,  // the receipt went out and broke off before the server took it
    CreditAnswerOut,    // the server credited; its answer never reached the game
    ConsumptionOut,     // the server credited; the store's consumption never answered
    // The store billed and answered only after the shop had given up on it, when what the
    // store owned could not be read: the player is back on the products, nothing credited.
    StoreAnswerLate,
};

struct Road {
    const char* name;
    Cut cut;
    std::int64_t paidAtTheCut;  // above the paid gems before the purchase
    std::size_t reportsAtTheCut;
};

constexpr std::int64_t kPackGems = 500;

// The first run: a signed-in player who agreed to the terms buys the 500 pack through the
// shop's screens to the end of the road, or until it reaches its cut.
class FirstRun final : public Zavel::TestSupport::GemShopAppFixture {
public:
    FirstRun(const std::filesystem::path& ledger, localserver::ServerOptions options)
        : GemShopAppFixture(ledger, std::move(options)) {}
    void TestBody() override {}

    void BuyToTheEnd() {
        ASSERT_NO_FATAL_FAILURE(Agree());
        OpenProducts();
        ASSERT_EQ(Products()->NormalItems()[1]->Data().productId, "gem_pack_500");
        ASSERT_NO_FATAL_FAILURE(
            BuyByTap(Products()->NormalItems()[1]->Owner(), "G_item_name_gem_pack_500"));
        ASSERT_TRUE(Pump([&] { return store->OwnedPurchases().empty(); })) << "consumed";
        paidAtTheCut = PaidGemsOf(deviceId) - paidBefore;
        reportsAtTheCut = server.Log().EntriesFor("gemshop/complate").size();
        clientPaid = Zavel::Common::User::UserManager::Instance().UserData()->PaidFuboGem();
    }

    void BuyUntil(Cut cut) {
        ASSERT_NO_FATAL_FAILURE(Agree());
        switch (cut) {
            case Cut::StoreAnswerOut:
                store->Script(engine::StoreCall::GetBuyIntent,
                              engine::StoreAnswer::Normal().InFrames(1 << 20));
                break;
            case Cut::CreditRequestLost:
                SetFault("gemshop/complate=drop");
                break;
            case Cut::CreditAnswerOut:
                SetFault("gemshop/complate=delay:600");
                break;
            case Cut::ConsumptionOut:
                store->Script(engine::StoreCall::ConsumePurchase, engine::StoreAnswer::Silent());
                break;
            case Cut::StoreAnswerLate:
                store->Script(engine::StoreCall::GetBuyIntent,
                              engine::StoreAnswer::Normal().InFrames(kLateAnswerFrames));
                break;
        }
        OpenProducts();
        if (cut == Cut::StoreAnswerLate) {
            // The shop's opening has read them; the read at the purchase's give-up fails.
            store->Script(engine::StoreCall::GetPurchases, engine::StoreAnswer::Fail(6));
        }
        ASSERT_EQ(Products()->NormalItems().size(), 2u);
        ASSERT_EQ(Products()->NormalItems()[1]->Data().productId, "gem_pack_500");
        Tap(ScreenCentreOf(Products()->NormalItems()[1]->Owner()));
        const bool reached = Pump([&] {
            switch (cut) {
                case Cut::StoreAnswerOut:
                    return store->OwnedPurchases().size() == 1;
                case Cut::CreditRequestLost:
                    // The broken answer's retry question is up, unanswered.
                    return !server.Log().EntriesFor("gemshop/complate").empty() &&
                           DialogCount() > 0;
                case Cut::CreditAnswerOut:
                    return PaidGemsOf(deviceId) > paidBefore &&
                           !server.Log().EntriesFor("gemshop/complate").empty();
                case Cut::ConsumptionOut:
                    return store->CallCount(engine::StoreCall::ConsumePurchase) == 1;
                case Cut::StoreAnswerLate:
                    return store->OwnedPurchases().size() == 1;
            }
            return false;
        });
        ASSERT_TRUE(reached) << framework_test::NewestDialogBody();
        if (cut == Cut::StoreAnswerLate) {
            ASSERT_NO_FATAL_FAILURE(GiveUpOnTheStore());
        }
        harness.StepFrames(5);
        EXPECT_EQ(store->OwnedPurchases().size(), 1u) << "the store keeps the purchase";
        paidAtTheCut = PaidGemsOf(deviceId) - paidBefore;
        reportsAtTheCut = server.Log().EntriesFor("gemshop/complate").size();
    }

    std::string deviceId;
    std::int64_t paidBefore = 0;
    std::int64_t paidAtTheCut = 0;
    std::size_t reportsAtTheCut = 0;
    std::int64_t clientPaid = -1;

    // Frames after the purchase call at which the late store answer comes.
    static constexpr int kLateAnswerFrames = 300;

private:
    // No request is out while the store is waited for, so frame time passes in large steps:
    // past the purchase's wait the shop reads the store's purchases, fails, and tells a cancel.
    // The store's answer, come later, is dropped, and the player is back on the products.
    void GiveUpOnTheStore() {
        harness.StepFrames(125, 1.0);
        const std::string failed = Message("G_shop_store_payments_error_0001");
        ASSERT_TRUE(Pump([&] { return framework_test::NewestDialogBody() == failed; }))
            << framework_test::NewestDialogBody();
        ASSERT_EQ(server.Log().EntriesFor("gemshop/cancel").size(), 1u);
        ASSERT_TRUE(Pump(NoRequestRunning));
        harness.StepFrames(kLateAnswerFrames);
        Tap(kOk);
        ASSERT_TRUE(ListShown()) << "back on the products";
        EXPECT_EQ(DialogCount(), 0u) << "the late answer changed nothing";
    }

    void Agree() {
        ASSERT_TRUE((Call<Protocol::LicenseAgreeRequest, Protocol::LicenseAgreeResponse>(
            Protocol::LicenseAgreeRequest(1))));
        deviceId = *SavePrefs::Get<std::string>(SaveKey::DeviceId);
        paidBefore = PaidGemsOf(deviceId);
    }
};

// The next start of the same device: the title, its recovery's notice, then the nickname.
class NextStart final : public Zavel::TestSupport::StoreOnTheDevice,
                        public Zavel::TestSupport::TitleAppFixture {
public:
    NextStart(const std::filesystem::path& ledger, localserver::ServerOptions options,
              const std::string& deviceId)
        : StoreOnTheDevice(ledger), TitleAppFixture(std::move(options)) {
        server.Api().TrustStoreKey(
            *localserver::StoreReceiptKey::FromBase64(store->PublicKeyBase64()));
        SavePrefs::Set(SaveKey::DeviceId, deviceId);
    }
    void TestBody() override {}

    void RecoverAtTheTitle() {
        BootToTheTitle();
        Tap(kTitleScreen);
        const std::string notice = Message("S_shop_store_parental_controls_0001");
        ASSERT_TRUE(Pump([&] { return framework_test::NewestDialogBody() == notice; }))
            << framework_test::NewestDialogBody();
        EXPECT_FALSE(InputOpen()) << "the nickname waits for the notice";
        // The closing's product list runs under the loading overlay, which holds touches.
        ASSERT_TRUE(Pump(
            [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
        harness.StepFrames(30);
        Tap(kOk);
        ASSERT_TRUE(Pump([] { return InputOpen(); }));
        ASSERT_TRUE(Pump([&] { return store->OwnedPurchases().empty(); }));
    }
    // A start with nothing to recover: the title, then the nickname.
    void SignIn() {
        BootToTheTitle();
        Tap(kTitleScreen);
        ASSERT_TRUE(Pump([] { return InputOpen(); })) << framework_test::NewestDialogBody();
    }
    std::int64_t PaidGems(const std::string& deviceId) { return PaidGemsOf(deviceId); }
    std::size_t Reports() { return server.Log().EntriesFor("gemshop/complate").size(); }

    static constexpr engine::Vec2 kTitleScreen{320, 800};
};

class GemShopRestartTest : public ::testing::Test {
protected:
    localserver::ServerOptions OnThePlayersDatabase() const {
        localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
        options.dataFolder = folder / "server";
        return options;
    }

    engine::storage_test::TempFolder folder;
};

// A purchase that went all the way, then the process and the server end. The server restarted
// on the same players database still holds the gems, and the next start signs in with them
// and has nothing to recover.
TEST_F(GemShopRestartTest, ARestartedServerKeepsTheGemsOfACompletedPurchase) {
    const std::filesystem::path ledger = folder / "ledger";
    std::string deviceId;
    std::int64_t paidBefore = 0;
    {
        FirstRun run(ledger, OnThePlayersDatabase());
        run.BuyToTheEnd();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(run.paidAtTheCut, kPackGems);
        EXPECT_EQ(run.clientPaid, run.paidBefore + kPackGems) << "the client and the server agree";
        EXPECT_EQ(run.reportsAtTheCut, 1u);
        deviceId = run.deviceId;
        paidBefore = run.paidBefore;
    }

    NextStart next(ledger, OnThePlayersDatabase(), deviceId);
    ASSERT_EQ(next.PaidGems(deviceId), paidBefore + kPackGems) << "the restarted server kept them";
    next.SignIn();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->PaidFuboGem(),
              paidBefore + kPackGems)
        << "signed in with them";
    EXPECT_EQ(next.Reports(), 0u) << "nothing left to recover";
    EXPECT_EQ(next.PaidGems(deviceId), paidBefore + kPackGems);
}

class GemShopKillRecoveryTest : public GemShopRestartTest,
                                public ::testing::WithParamInterface<Road> {};

TEST_P(GemShopKillRecoveryTest, ThePurchaseCutOffIsCreditedOnceAndConsumedAtTheNextStart) {
    const Road& road = GetParam();
    const std::filesystem::path ledger = folder / "ledger";
    std::string deviceId;
    std::int64_t paidBefore = 0;
    {
        FirstRun run(ledger, OnThePlayersDatabase());
        run.BuyUntil(road.cut);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(run.paidAtTheCut, road.paidAtTheCut);
        EXPECT_EQ(run.reportsAtTheCut, road.reportsAtTheCut);
        deviceId = run.deviceId;
        paidBefore = run.paidBefore;
    }  // the process ends here, in the middle of the road

    NextStart next(ledger, OnThePlayersDatabase(), deviceId);
    ASSERT_EQ(next.PaidGems(deviceId), paidBefore + road.paidAtTheCut)
        << "the restarted server kept what it had";
    next.RecoverAtTheTitle();
    EXPECT_EQ(next.Reports(), 1u);
    EXPECT_EQ(next.PaidGems(deviceId), paidBefore + kPackGems) << "credited once";
    EXPECT_TRUE(next.store->OwnedPurchases().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, GemShopKillRecoveryTest,
    ::testing::Values(Road{"StoreAnswerOut", Cut::StoreAnswerOut, 0, 0},
                      Road{"CreditRequestLost", Cut::CreditRequestLost, 0, 1},
                      Road{"CreditAnswerOut", Cut::CreditAnswerOut, kPackGems, 1},
                      Road{"ConsumptionOut", Cut::ConsumptionOut, kPackGems, 1},
                      Road{"StoreAnswerLate", Cut::StoreAnswerLate, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Scenes::Shop
