// The premium-currency shop's manager as the title uses it: ready once the store accessor is
// bound, and supported only with a store plug-in that says so.
#include <gtest/gtest.h>

#include <memory>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/test_store.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/framework/FrameworkFixture.h"

namespace Zavel::Scenes::Shop {
namespace {

using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;

struct FuboGemShopManagerTest : framework_test::FrameworkFixture {
    ~FuboGemShopManagerTest() override {
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }
    std::shared_ptr<engine::TestStore> InstallStore(int supportedResponse) {
        auto store = std::make_shared<engine::TestStore>(folder / "ledger");
        store->SetBillingSupportedResponse(supportedResponse);
        engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName),
                                         store);
        return store;
    }
    engine::storage_test::TempFolder folder;
};

TEST_F(FuboGemShopManagerTest, WithoutAStorePlugInItIsReadyAtOnceAndUnsupported) {
    auto* manager = FuboGemShopManager::Create();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_FALSE(manager->IsSupport());
    bool closed = false;
    manager->CloseWaitConsumeTransaction([&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST_F(FuboGemShopManagerTest, WithAStoreItWaitsForTheBindAndAsksTheStore) {
    struct Case {
        int supportedResponse;
        bool supported;
    };
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.supportedResponse);
        InstallStore(c.supportedResponse);
        auto* manager = FuboGemShopManager::Create();
        EXPECT_FALSE(manager->IsReady()) << "the bind answers in a later frame";
        h.StepFrames(10);
        ASSERT_TRUE(manager->IsReady());
        EXPECT_EQ(manager->IsSupport(), c.supported);
        // The accessor is made once: a second manager finds it bound and is ready at once.
        auto* second = FuboGemShopManager::Create();
        EXPECT_TRUE(second->IsReady());
        engine::SceneObject::Destroy(&manager->Owner());
        engine::SceneObject::Destroy(&second->Owner());
        // The next case binds another store.
        engine::SceneObject::Destroy(
            &engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>()->Owner());
        h.StepFrames(1);
    }
}

TEST_F(FuboGemShopManagerTest, ABindThatNeverAnswersEndsTheWaitWithoutStoreBilling) {
    auto store = InstallStore(0);
    store->Script(engine::StoreCall::BindService, engine::StoreAnswer::Silent());
    auto* manager = FuboGemShopManager::Create();
    // Real time without frame time ends nothing; ten seconds of frames are still waited.
    h.StepFrames(120, 0.0);
    h.StepFrames(10, 1.0);
    EXPECT_FALSE(manager->IsReady());
    h.StepFrames(1, 1.0);
    ASSERT_TRUE(manager->IsReady());
    EXPECT_FALSE(manager->IsSupport());
    bool closed = false;
    manager->CloseWaitConsumeTransaction([&] { closed = true; });
    EXPECT_TRUE(closed) << "nothing to recover without a bound store";
    engine::SceneObject::Destroy(&manager->Owner());
    engine::SceneObject::Destroy(
        &engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>()->Owner());
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
