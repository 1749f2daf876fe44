// The real title against the local server with purchases the store billed and the game never
// reported: after the login, before the nickname, they are reported and what the server
// credited is consumed; a refused one stays with the store and the title goes on all the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/Network/Http/Protocol/GemShopCheckResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/User/UserManager.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/test_store.h"
#include "engine/billing/test_store_ledger.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::Scenes::Title {
namespace {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

constexpr engine::Vec2 kRecoveryTitleTap{320, 800};

struct RecoveryRoad {
    const char* name;
    bool trustTheStore;
    bool notice;  // the recovery notice comes before the nickname
    std::size_t ownedAfter;
    std::int64_t gemsAfter;
};

class TitleGemRecoveryTest : public Zavel::TestSupport::TitleAppFixture,
                             public ::testing::WithParamInterface<RecoveryRoad> {
protected:
    ~TitleGemRecoveryTest() override {
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }

    engine::storage_test::TempFolder folder;
    std::string deviceId;
};

TEST_P(TitleGemRecoveryTest, PendingPurchasesAreClosedBetweenTheLoginAndTheNickname) {
    const RecoveryRoad& road = GetParam();
    // A new player who agreed to the terms and bought gems the game never got to report.
    deviceId = Register();
    Call<Protocol::LicenseAgreeRequest, Protocol::LicenseAgreeResponse>(
        Protocol::LicenseAgreeRequest(1));
    const auto checked = Call<Protocol::GemShopCheckRequest, Protocol::GemShopCheckResponse>(
        Protocol::GemShopCheckRequest("gem_pack_500",
                                      Protocol::GemShopCheckRequest::AgeVerificationType::high));
    ASSERT_TRUE(checked);
    Zavel::Common::User::UserManager::Reset();
    engine::TestStoreLedger(folder / "ledger")
        .Buy("gem_pack_500", checked->developerPayload, 1767225600000);
    auto store = std::make_shared<engine::TestStore>(folder / "ledger");
    engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName), store);
    server.Api().TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(
        road.trustTheStore ? store->PublicKeyBase64()
                           : engine::TestStoreLedger(folder / "other").PublicKeyBase64()));

    BootToTheTitle();
    Tap(kRecoveryTitleTap);
    const std::string notice = Message("S_shop_store_parental_controls_0001");
    ASSERT_TRUE(Pump([&] { return InputOpen() || framework_test::NewestDialogBody() == notice; }));
    EXPECT_EQ(framework_test::NewestDialogBody() == notice, road.notice);
    if (road.notice) {
        EXPECT_FALSE(InputOpen()) << "the nickname waits for the notice";
        // On a loaded machine the loading overlay may still hold touches for a while: OK is
        // tapped until the notice goes.
        ASSERT_TRUE(Pump([&] {
            if (framework_test::NewestDialogBody() == notice) {
                Tap(kOk);
            }
            return InputOpen();
        }));
    }
    ASSERT_TRUE(Pump([&] { return !server.Log().EntriesFor("gemshop/list").empty(); }));
    harness.StepFrames(10);
    EXPECT_EQ(server.Log().EntriesFor("gemshop/complate").size(), 1u);
    EXPECT_EQ(store->OwnedPurchases().size(), road.ownedAfter);
    EXPECT_EQ(PaidGemsOf(deviceId), road.gemsAfter);
}

INSTANTIATE_TEST_SUITE_P(Roads, TitleGemRecoveryTest,
                         ::testing::Values(RecoveryRoad{"Credited", true, true, 0, 500},
                                           RecoveryRoad{"Refused", false, false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Scenes::Title
