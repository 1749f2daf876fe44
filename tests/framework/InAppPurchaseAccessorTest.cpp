// The store accessor over the test store: the support check, product details with their
// retries and cache, and purchases, including store answers that break their promises.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/framework/FrameworkFixture.h"

namespace Zavel::Common::InAppPurchase {
namespace {

using engine::StoreAnswer;
using engine::StoreCall;

struct InAppPurchaseAccessorTest : framework_test::FrameworkFixture {
    InAppPurchaseAccessorTest() {
        engine::BillingPlugins::Register(std::string(InAppPurchaseAccessor::PluginClassName),
                                         store);
        InAppPurchaseAccessor::Create([this](InAppPurchaseAccessor* made) { accessor = made; });
        h.StepFrames(3);
    }
    ~InAppPurchaseAccessorTest() override {
        if (accessor) {
            engine::SceneObject::Destroy(&accessor->Owner());
        }
        engine::BillingPlugins::Unregister(InAppPurchaseAccessor::PluginClassName);
    }
    static engine::StoreProduct Product(std::string id) {
        engine::StoreProduct product;
        product.productId = std::move(id);
        product.price = "¥160";
        product.priceAmountMicros = 160'000'000;
        product.title = "gems";
        return product;
    }
    // The product ids handed to the caller, once the answer came.
    std::optional<std::vector<std::string>> Details(std::vector<std::string> ids) {
        std::optional<std::vector<std::string>> got;
        accessor->GetProductDataList(std::move(ids), [&](const auto& products) {
            got.emplace();
            for (const auto& product : products) {
                got->push_back(product.productId);
            }
        });
        h.StepFrames(20);
        return got;
    }

    engine::storage_test::TempFolder folder;
    std::shared_ptr<engine::TestStore> store =
        std::make_shared<engine::TestStore>(folder / "ledger");
    InAppPurchaseAccessor* accessor = nullptr;
};

TEST_F(InAppPurchaseAccessorTest, OnlyCodeZeroIsSupport) {
    ASSERT_NE(accessor, nullptr);
    for (const int code : {-1, 0, 1, 2, 3, 6, 8, 42}) {
        SCOPED_TRACE(code);
        store->SetBillingSupportedResponse(code);
        EXPECT_EQ(accessor->IsSupport(), code == 0);
    }
}

// A bind not answered within its wait is given up: its callers go on unbound and later ones
// are answered at once. A bind that answers after all counts from then on.
TEST_F(InAppPurchaseAccessorTest, ABindNotAnsweredInTimeIsGivenUpUntilItAnswers) {
    engine::SceneObject::Destroy(&accessor->Owner());
    accessor = nullptr;
    h.StepFrames(1);
    store->Script(StoreCall::BindService, StoreAnswer::Normal().InFrames(16));
    InAppPurchaseAccessor* first = nullptr;
    InAppPurchaseAccessor::Create([&](InAppPurchaseAccessor* made) { first = made; });
    accessor = engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>();
    // Frames without frame time end nothing.
    h.StepFrames(3, 0.0);
    h.StepFrames(10, 1.0);
    EXPECT_EQ(first, nullptr) << "ten seconds are waited";
    h.StepFrames(1, 1.0);
    ASSERT_EQ(first, accessor);
    EXPECT_FALSE(first->IsSupport());
    InAppPurchaseAccessor* second = nullptr;
    InAppPurchaseAccessor::Create([&](InAppPurchaseAccessor* made) { second = made; });
    EXPECT_EQ(second, accessor) << "at once";
    EXPECT_EQ(store->CallCount(StoreCall::BindService), 2) << "the fixture's and this one";

    h.StepFrames(4);
    EXPECT_TRUE(accessor->IsSupport()) << "the late bind counts";
}

TEST_F(InAppPurchaseAccessorTest, ProductDetailsAreAskedAgainOnlyWhileNothingIsCached) {
    ASSERT_NE(accessor, nullptr);
    // A store that knows none of the ids: the first ask and ten more, then the empty cache.
    EXPECT_EQ(Details({"gem_pack_100"}), std::vector<std::string>{});
    EXPECT_EQ(store->CallCount(StoreCall::GetSkuDetails), 11);

    // Failures the same while nothing is cached; a success on the way ends the retries.
    for (int i = 0; i < 4; ++i) {
        store->Script(StoreCall::GetSkuDetails, StoreAnswer::Fail(6));
    }
    store->SetProducts({Product("gem_pack_100"), Product("gem_pack_500")});
    EXPECT_EQ(Details({"gem_pack_500", "gem_pack_100", "gem_pack_500"}),
              (std::vector<std::string>{"gem_pack_500", "gem_pack_100"}));
    EXPECT_EQ(store->CallCount(StoreCall::GetSkuDetails), 11 + 5);

    // With a list cached, a failure or an empty answer gives the cache without asking again.
    store->Script(StoreCall::GetSkuDetails, StoreAnswer::Fail(2));
    EXPECT_EQ(Details({"gem_pack_100"}),
              (std::vector<std::string>{"gem_pack_500", "gem_pack_100"}));
    EXPECT_EQ(Details({"gem_pack_unknown"}),
              (std::vector<std::string>{"gem_pack_500", "gem_pack_100"}));
    EXPECT_EQ(store->CallCount(StoreCall::GetSkuDetails), 11 + 5 + 2);
}

TEST_F(InAppPurchaseAccessorTest, OverlappingAsksForDetailsAreEachAnswered) {
    ASSERT_NE(accessor, nullptr);
    store->SetProducts({Product("gem_pack_100"), Product("gem_pack_500")});
    std::vector<std::size_t> sizes;
    accessor->GetProductDataList({"gem_pack_100"},
                                 [&](const auto& products) { sizes.push_back(products.size()); });
    accessor->GetProductDataList({"gem_pack_100", "gem_pack_500"},
                                 [&](const auto& products) { sizes.push_back(products.size()); });
    h.StepFrames(10);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
}

TEST_F(InAppPurchaseAccessorTest, APurchaseEndsInOneOfItsThreeAnswers) {
    ASSERT_NE(accessor, nullptr);
    store->SetProducts({Product("gem_pack_100")});
    struct Case {
        const char* name;
        std::optional<StoreAnswer> script;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {"billed", std::nullopt, "success 1"},
        {"backed out", StoreAnswer::Cancel(1), "cancel 1 ''"},
        {"failed", StoreAnswer::Fail(6), "fail 6 ''"},
        {"owned already", std::nullopt, "fail 7 ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script) {
            store->Script(StoreCall::GetBuyIntent, *c.script);
        }
        std::string outcome;
        accessor->Buy(
            "gem_pack_100", "payload",
            [&](const auto& receipt) {
                outcome = "success " + std::to_string(receipt.androidReceiptList.size());
                EXPECT_EQ(receipt.osType, "android");
                EXPECT_TRUE(store->Verify(receipt.androidReceiptList.front().receipt,
                                          receipt.androidReceiptList.front().signature));
            },
            [&] { outcome = "wait"; },
            [&](int code, const std::string& text) {
                outcome = "cancel " + std::to_string(code) + " '" + text + "'";
            },
            [&](int code, const std::string& text) {
                outcome = "fail " + std::to_string(code) + " '" + text + "'";
            });
        h.StepFrames(5);
        EXPECT_EQ(outcome, c.outcome);
    }
}

// What breaks the store's promises is a failure of that call, never the end of the app.
TEST_F(InAppPurchaseAccessorTest, AnswersThatBreakTheStoresPromisesAreFailures) {
    ASSERT_NE(accessor, nullptr);
    std::vector<std::string> seen;
    accessor->GetProductDataList({"a"}, [&](const auto& products) {
        seen.push_back("details " + std::to_string(products.size()));
    });
    // A product listed twice counts once.
    accessor->OnPlatformMessage(
        "onSuccessGetSkuDetails",
        R"({"DETAILS_LIST":["{\"productId\":\"a\"}","{\"productId\":\"a\"}"]})");
    accessor->Buy(
        "a", "p", [&](const auto&) { seen.push_back("bought"); }, nullptr,
        [&](int code, const std::string&) { seen.push_back("cancel " + std::to_string(code)); },
        [&](int code, const std::string&) { seen.push_back("fail " + std::to_string(code)); });
    accessor->OnPlatformMessage("onCancelGetBuyIntent", "one");
    accessor->Buy(
        "a", "p", [&](const auto&) { seen.push_back("bought"); }, nullptr, nullptr,
        [&](int code, const std::string&) { seen.push_back("fail " + std::to_string(code)); });
    accessor->OnPlatformMessage("onSuccessGetBuyIntent", "not json");
    accessor->GetWaitConsumeData(
        [&](const auto& receipts) { seen.push_back(receipts ? "owned" : "owned unreadable"); });
    accessor->OnPlatformMessage(
        "onSuccessGetPurchases",
        R"({"INAPP_PURCHASE_DATA_LIST":["x","y"],"INAPP_DATA_SIGNATURE_LIST":["s"]})");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"details 1", "cancel -1", "fail -1", "owned unreadable"}));
    h.StepFrames(10);  // the store's own answers to those calls find no one waiting
}

// A purchase the shop stopped waiting for may still be answered during the next one: that
// answer is of another product and is not the next purchase's.
TEST_F(InAppPurchaseAccessorTest, AnAnswerForAnotherProductIsNotThisPurchases) {
    ASSERT_NE(accessor, nullptr);
    std::vector<std::string> seen;
    accessor->Buy(
        "b", "p",
        [&](const auto& receipt) {
            seen.push_back("bought " +
                           *ReadPurchasedProductId(receipt.androidReceiptList.front().receipt));
        },
        nullptr, nullptr, nullptr);
    const auto answer = [](const char* product) {
        return std::string(R"({"INAPP_PURCHASE_DATA":"{\"productId\":\")") + product +
               R"(\"}","INAPP_DATA_SIGNATURE":"s"})";
    };
    accessor->OnPlatformMessage("onSuccessGetBuyIntent", answer("a"));
    EXPECT_TRUE(seen.empty());
    accessor->OnPlatformMessage("onSuccessGetBuyIntent", answer("b"));
    EXPECT_EQ(seen, std::vector<std::string>{"bought b"});
    h.StepFrames(10);
}

}  // namespace
}  // namespace Zavel::Common::InAppPurchase
