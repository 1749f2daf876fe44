// The real title against the local server with the test store on the device: applying the
// title info binds the store and fills its product cache with the info's product ids, and the
// title waits for the binding (a bounded wait), never for the products.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Loading/LoadingManager.h"
#include "engine/billing/billing_response.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/StoreOnTheDevice.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::Scenes::Title {
namespace {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;
using Status = TitleSceneController::TitleInfoRequestStatus;

constexpr engine::Vec2 kTitleScreen{320, 800};
constexpr engine::Vec2 kAgree{450, 408};

class TitleStorePrefetchTest : public Zavel::TestSupport::StoreOnTheDevice,
                               public Zavel::TestSupport::TitleAppFixture {
protected:
    static Status TitleStatus() {
        auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
        return title ? title->Status() : Status::None;
    }
    int Calls(engine::StoreCall call) const { return store->CallCount(call); }
};

TEST_F(TitleStorePrefetchTest, TheTitleInfoFillsTheStoreCacheWithItsProducts) {
    BootToTheTitle();
    EXPECT_EQ(Calls(engine::StoreCall::BindService), 1);
    EXPECT_EQ(Calls(engine::StoreCall::GetSkuDetails), 1);

    // A failed ask gives what is cached: the products of the title info's list.
    store->Script(engine::StoreCall::GetSkuDetails,
                  engine::StoreAnswer::Fail(engine::billing_response::kServiceUnavailable));
    auto* accessor = engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>();
    ASSERT_NE(accessor, nullptr);
    std::vector<std::string> cached;
    bool answered = false;
    accessor->GetProductDataList({"gem_pack_100"}, [&](const auto& products) {
        for (const auto& product : products) {
            cached.push_back(product.productId);
        }
        answered = true;
    });
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_THAT(cached, ::testing::ElementsAre("gem_pack_100", "gem_pack_500", "gem_set_1000"));
}

TEST_F(TitleStorePrefetchTest, TheTitleWaitsForTheStoreBindingButNotForItsProducts) {
    store->Script(engine::StoreCall::BindService, engine::StoreAnswer::Normal().InFrames(90));
    store->Script(engine::StoreCall::GetSkuDetails, engine::StoreAnswer::Silent());
    harness.Boot();
    ASSERT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    harness.StepFrames(kStartAnimationFrames);
    ASSERT_TRUE(Pump([&] { return Calls(engine::StoreCall::BindService) == 1; }));
    EXPECT_NE(TitleStatus(), Status::Success) << "the title went on before the store bound";

    ASSERT_TRUE(Pump([] { return TitleStatus() == Status::Success; }));
    EXPECT_EQ(Calls(engine::StoreCall::GetSkuDetails), 1);
    // The products never came, and a tap still starts the sign-in.
    Tap(kTitleScreen);
    EXPECT_TRUE(Pump([&] { return !server.Log().EntriesFor("user/first").empty(); }));
}

// A bind that never answers holds the title for 10 s of frame time, no longer: then it goes
// on without store billing, asks the store nothing more, and a tap leads to the nickname.
TEST_F(TitleStorePrefetchTest, ABindThatNeverAnswersHoldsTheTitleForTenSecondsOnly) {
    store->Script(engine::StoreCall::BindService, engine::StoreAnswer::Silent());
    harness.Boot();
    ASSERT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    harness.StepFrames(kStartAnimationFrames);
    ASSERT_TRUE(Pump([&] { return Calls(engine::StoreCall::BindService) == 1; }));
    // No request is out while frame time passes in large steps.
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    harness.StepFrames(9, 1.0);
    EXPECT_NE(TitleStatus(), Status::Success) << "the title waits for the store";
    harness.StepFrames(3, 1.0);
    ASSERT_TRUE(Pump([] { return TitleStatus() == Status::Success; }));
    EXPECT_EQ(Calls(engine::StoreCall::GetSkuDetails), 0);

    // After the terms, the sign-in's recovery finds the store given up and does not wait for
    // it again.
    Tap(kTitleScreen);
    ASSERT_TRUE(Pump([] {
        const std::string terms = Message("G_title_dialog_001");
        return !terms.empty() && framework_test::NewestDialogBody() == terms;
    })) << framework_test::NewestDialogBody();
    Tap(kAgree);
    ASSERT_TRUE(Pump([] { return InputOpen(); })) << "the nickname comes";
    EXPECT_EQ(Calls(engine::StoreCall::BindService), 1);
    EXPECT_EQ(Calls(engine::StoreCall::GetPurchases), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Title
