// The gem shop opened again by the settings header's gem button while the store still holds
// something of the last opening: a purchase's consumption not yet answered or never answered,
// purchases the store does not answer for, a service that never binds; and a purchase the store
// never answers, which must not keep the player from the shop. By taps against the local
// server and the test store.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/User/UserManager.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/GemShopAppFixture.h"

namespace Zavel::Scenes::Shop {
namespace {

class GemShopOpenAgainTest : public Zavel::TestSupport::GemShopAppFixture {
protected:
    GemShopOpenAgainTest() {
        Zavel::Common::User::UserManager::Instance().UserEventForAttribution().Initialize();
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(
            [this](std::string_view name, const std::map<std::string, std::string>& values) {
                if (name == "purchase") {
                    events += values.at("content_id") + ";";
                }
            });
    }
    ~GemShopOpenAgainTest() override {
        Zavel::Common::User::Event::UserEventForAttribution::SetSink(nullptr);
    }

    std::string DeviceId() {
        return *Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
            Zavel::Common::SavePrefs::SaveKey::DeviceId);
    }
    std::size_t Reports() { return server.Log().EntriesFor("gemshop/complate").size(); }
    // A pause and a resume, which is what the held store answers wait for.
    void ResumeTheApp() {
        harness.GetRuntime().SetApplicationPaused(true);
        harness.StepFrames(1);
        harness.GetRuntime().SetApplicationPaused(false);
    }

    void TapGemButtonOnly() { Tap(ScreenCentreOf(SettingsHeader()->fuboGemPlusButton->Owner())); }
    bool Shows(const char* messageId) {
        return Pump(
            [messageId] { return framework_test::NewestDialogBody() == Message(messageId); });
    }

    std::string events;  // the purchase events' products
};

// The purchase's consumption is still out when the player opens the shop again. The shop's
// recovery waits for it, instead of finding the purchase still owned and reporting and
// consuming it a second time.
TEST_F(GemShopOpenAgainTest, AShopOpenedWhileAPurchaseIsConsumedReportsItOnce) {
    OpenProducts();
    store->Script(engine::StoreCall::ConsumePurchase, engine::StoreAnswer::Normal().AfterResume());
    UIShopFuboGemDialog* dialog = Products();
    ASSERT_EQ(dialog->NormalItems().front()->Data().productId, "gem_pack_100");
    ASSERT_NO_FATAL_FAILURE(
        BuyByTap(dialog->NormalItems().front()->Owner(), "G_item_name_gem_pack_100"));
    ASSERT_TRUE(Pump(NoRequestRunning));
    Tap(ScreenCentreOf(dialog->buttonClose->Owner()));
    harness.StepFrames(3);
    ASSERT_EQ(Products(), nullptr);
    ASSERT_EQ(store->CallCount(engine::StoreCall::ConsumePurchase), 1);
    ASSERT_EQ(store->OwnedPurchases().size(), 1u) << "the consumption is held";

    Tap(ScreenCentreOf(SettingsHeader()->fuboGemPlusButton->Owner()));
    harness.StepFrames(60);
    EXPECT_EQ(Reports(), 1u) << "nothing reported while the purchase's closing runs";
    EXPECT_EQ(AgeDialog(), nullptr);

    ResumeTheApp();
    ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; })) << framework_test::NewestDialogBody();
    harness.StepFrames(2);
    EXPECT_EQ(DialogCount(), 0u) << "no recovery dialog: nothing was left to recover";
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(store->CallCount(engine::StoreCall::ConsumePurchase), 1);
    EXPECT_TRUE(store->OwnedPurchases().empty());
    EXPECT_EQ(PaidGemsOf(DeviceId()), 100);
    EXPECT_EQ(events, "gem_pack_100;");
    // The shop goes on as usual.
    TapBand(&AgeDialogView::buttonAgeMiddle);
    Tap(kYes);
    EXPECT_TRUE(ListShown());
}

// A store that never answers for its purchases holds the shop for 30 s of frame time, no
// longer: then the age question comes, and taps reach it.
TEST_F(GemShopOpenAgainTest, AStoreSilentAboutItsPurchasesFreesTheTouchesAfterThirtySeconds) {
    OpenSettings();
    SettingsHeader();
    store->Script(engine::StoreCall::GetPurchases, engine::StoreAnswer::Silent());
    const int asked = store->CallCount(engine::StoreCall::GetPurchases);
    Tap(ScreenCentreOf(SettingsHeader()->fuboGemPlusButton->Owner()));
    ASSERT_TRUE(
        Pump([this, asked] { return store->CallCount(engine::StoreCall::GetPurchases) > asked; }));
    harness.StepFrames(29, 1.0);
    EXPECT_EQ(AgeDialog(), nullptr);
    EXPECT_FALSE(NoRequestRunning()) << "the wait covers the screen";
    harness.StepFrames(3, 1.0);
    ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_TRUE(NoRequestRunning());
    EXPECT_EQ(Zavel::Common::Touch::TouchStopper::Instance()->StopCount(), 0);
    EXPECT_EQ(Reports(), 0u);
    TapBand(&AgeDialogView::buttonAgeMiddle);
    Tap(kYes);
    EXPECT_TRUE(ListShown()) << "the taps reached the shop";
}

// A consumption the store never answers holds the shop opened again for 30 s of frame time,
// no longer: then the recovery reports the purchase again (counted once by the server), says
// so, and the shop goes on. Nothing is consumed, so the purchase stays with the store, and no
// purchase event goes out yet.
TEST_F(GemShopOpenAgainTest, AConsumptionNeverAnsweredHoldsTheNextOpeningForThirtySeconds) {
    OpenProducts();
    store->Script(engine::StoreCall::ConsumePurchase, engine::StoreAnswer::Silent());
    UIShopFuboGemDialog* dialog = Products();
    ASSERT_EQ(dialog->NormalItems().front()->Data().productId, "gem_pack_100");
    ASSERT_NO_FATAL_FAILURE(
        BuyByTap(dialog->NormalItems().front()->Owner(), "G_item_name_gem_pack_100"));
    ASSERT_TRUE(Pump(NoRequestRunning));
    Tap(ScreenCentreOf(dialog->buttonClose->Owner()));
    harness.StepFrames(3);
    ASSERT_EQ(Products(), nullptr);
    ASSERT_EQ(store->CallCount(engine::StoreCall::ConsumePurchase), 1);
    const int reads = store->CallCount(engine::StoreCall::GetPurchases);

    // No request is out, so frame time can pass in large steps: less than the wait, whatever
    // frame time the purchase's closing already had, then past it.
    TapGemButtonOnly();
    harness.StepFrames(25, 1.0);
    EXPECT_EQ(store->CallCount(engine::StoreCall::GetPurchases), reads)
        << "the recovery waits for the purchase's closing";
    EXPECT_FALSE(NoRequestRunning()) << "the wait covers the screen";
    harness.StepFrames(8, 1.0);
    ASSERT_TRUE(Shows("S_shop_store_parental_controls_0001")) << framework_test::NewestDialogBody();
    EXPECT_EQ(Reports(), 2u);
    EXPECT_EQ(PaidGemsOf(DeviceId()), 100) << "counted once";
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(5);
    Tap(kOk);
    ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; })) << framework_test::NewestDialogBody();
    harness.StepFrames(2);
    TapBand(&AgeDialogView::buttonAgeMiddle);
    Tap(kYes);
    EXPECT_TRUE(ListShown()) << "the taps reached the shop";
    EXPECT_EQ(store->OwnedPurchases().size(), 1u) << "nothing billed is lost";
    EXPECT_EQ(events, "") << "no event for a purchase not consumed";
}

// A purchase the store never answers, with no resume to tell that the player is back, holds the
// shop under the loading cover for two minutes of frame time, no longer: nothing billed of the
// product, it ends as a cancel (code 1) with the error dialog, and its OK leaves the player on
// the products, whose taps buy as usual.
TEST_F(GemShopOpenAgainTest, APurchaseTheStoreNeverAnswersEndsAfterTwoMinutesBackOnTheProducts) {
    OpenProducts();
    store->Script(engine::StoreCall::GetBuyIntent, engine::StoreAnswer::Silent());
    UIShopFuboGemDialog* dialog = Products();
    ASSERT_EQ(dialog->NormalItems().front()->Data().productId, "gem_pack_100");
    Tap(ScreenCentreOf(dialog->NormalItems().front()->Owner()));
    ASSERT_TRUE(Pump([this] { return store->CallCount(engine::StoreCall::GetBuyIntent) == 1; }));
    ASSERT_TRUE(server.Log().EntriesFor("gemshop/cancel").empty());
    // The check is answered and the store is asked, so no request is out: frame time can pass
    // in large steps. Real time passing with the clock standing ends nothing.
    harness.StepFrames(120, 0.0);
    harness.StepFrames(118, 1.0);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_FALSE(NoRequestRunning()) << "the purchase covers the screen";
    const int reads = store->CallCount(engine::StoreCall::GetPurchases);
    harness.StepFrames(4, 1.0);
    ASSERT_TRUE(Shows("G_shop_store_payments_error_0001")) << framework_test::NewestDialogBody();
    EXPECT_EQ(store->CallCount(engine::StoreCall::GetPurchases), reads + 1)
        << "what the store owns of the product was read";
    const auto cancels = server.Log().EntriesFor("gemshop/cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_NE(cancels[0].note.find("errorCode=1"), std::string::npos) << cancels[0].note;
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/complate").empty());
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(5);
    Tap(kOk);
    ASSERT_TRUE(ListShown());
    ASSERT_EQ(Products(), dialog) << "back on the products";
    ASSERT_TRUE(Pump(NoRequestRunning));
    harness.StepFrames(2);
    EXPECT_TRUE(store->OwnedPurchases().empty());
    EXPECT_EQ(PaidGemsOf(DeviceId()), 0);

    ASSERT_NO_FATAL_FAILURE(
        BuyByTap(dialog->NormalItems().front()->Owner(), "G_item_name_gem_pack_100"));
    ASSERT_TRUE(Pump([this] { return store->OwnedPurchases().empty(); }));
    EXPECT_EQ(PaidGemsOf(DeviceId()), 100);
    EXPECT_EQ(events, "gem_pack_100;");
}

// A service that never binds holds the gem button's shop for 10 s of frame time, no longer:
// then it says that store billing is not available, and taps reach the screen again. A later
// opening says so at once.
TEST_F(GemShopOpenAgainTest, AStoreThatNeverBindsIsToldAfterTenSecondsAndFreesTheTouches) {
    OpenSettings();
    SettingsHeader();
    // The title bound the store of this run; this one binds anew, and never answers.
    auto* bound =
        engine::SceneObject::FindFirstActive<Zavel::Common::InAppPurchase::InAppPurchaseAccessor>();
    ASSERT_NE(bound, nullptr);
    engine::SceneObject::Destroy(&bound->Owner());
    harness.StepFrames(1);
    store->Script(engine::StoreCall::BindService, engine::StoreAnswer::Silent());
    const int binds = store->CallCount(engine::StoreCall::BindService);
    const int reads = store->CallCount(engine::StoreCall::GetPurchases);
    // No request is out while frame time passes in large steps.
    ASSERT_TRUE(Pump(NoRequestRunning));

    TapGemButtonOnly();
    ASSERT_EQ(store->CallCount(engine::StoreCall::BindService), binds + 1);
    harness.StepFrames(9, 1.0);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_GT(Zavel::Common::Touch::TouchStopper::Instance()->StopCount(), 0)
        << "touches wait for the store";
    harness.StepFrames(3, 1.0);
    ASSERT_TRUE(Shows("G_shop_store_payments_error_0002")) << framework_test::NewestDialogBody();
    EXPECT_EQ(AgeDialog(), nullptr);
    EXPECT_EQ(Zavel::Common::Touch::TouchStopper::Instance()->StopCount(), 0);
    harness.StepFrames(5);
    Tap(kOk);
    harness.StepFrames(3);
    EXPECT_EQ(DialogCount(), 0u);

    TapGemButtonOnly();
    ASSERT_TRUE(Shows("G_shop_store_payments_error_0002")) << "at once, with no second wait";
    EXPECT_EQ(store->CallCount(engine::StoreCall::BindService), binds + 1);
    harness.StepFrames(5);
    Tap(kOk);
    harness.StepFrames(3);
    EXPECT_EQ(store->CallCount(engine::StoreCall::GetPurchases), reads) << "nothing asked unbound";
    EXPECT_TRUE(server.Log().EntriesFor("gemshop/list").empty());
    TapBack();
    EXPECT_EQ(returns, 1) << "the screen takes taps again";
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
