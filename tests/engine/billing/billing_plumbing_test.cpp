/*
 * Checks the parts around the billing store: the registry that finds a plugin by name, the
 * delivery of text messages to scene objects, the parser of the product catalogue and the writer
 * of JSON strings. The tests are independent of one another. The message test sets up a small
 * scene whose receivers write what they get into vectors, and the parser and JSON tests mostly run
 * tables of input and expected text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "billing_receiver.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/json_text.h"
#include "engine/billing/platform_message.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store.h"
#include "engine/core/scene_object.h"
#include "engine/storage/app_paths.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using billing_test::BillingReceiver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(BillingPluginsTest, FindsThePluginByItsFullClassName) {
    storage_test::TempFolder folder;
    auto store = std::make_shared<TestStore>(folder / "ledger");
    const std::string name = "ent.example.PurchasesManager";
    EXPECT_EQ(BillingPlugins::Find(name), nullptr);
    BillingPlugins::Register(name, store);
    EXPECT_EQ(BillingPlugins::Find(name), store);
    // The lookup respects case: the same name in lower case finds nothing.
    EXPECT_EQ(BillingPlugins::Find("ent.example.purchasesmanager"), nullptr);
    BillingPlugins::Unregister(name);
    EXPECT_EQ(BillingPlugins::Find(name), nullptr);
}

// Throws on every message, to show that one failing receiver does not keep the message from the
// next.
class Thrower : public Component, public PlatformMessageReceiver {
public:
    void OnPlatformMessage(std::string_view, std::string_view) override {
        throw std::runtime_error("receiver broke");
    }
};

TEST(PlatformMessageTest, ReachesEveryReceiverOfTheFirstActiveObjectOfThatName) {
    testing::Harness harness;
    std::vector<std::string> first, second, hidden;
    SceneObject* inactive = SceneObject::Create("Bridge");
    inactive->AddComponent<BillingReceiver>(hidden);
    // This Bridge was created first but is inactive, so the search has to pass over it and go on
    // to the second one, which is a child of another object.
    inactive->SetActive(false);
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* bridge = SceneObject::Create("Bridge", holder);
    bridge->AddComponent<BillingReceiver>(first);
    bridge->AddComponent<Thrower>();
    bridge->AddComponent<BillingReceiver>(second);

    EXPECT_TRUE(SendPlatformMessage("Bridge", "onAnswer", "42"));
    // The leading 0 is the frame count: no frame has been stepped, so the message was delivered
    // within the call itself.
    EXPECT_THAT(first, ElementsAre("0 onAnswer 42"));
    EXPECT_THAT(second, ElementsAre("0 onAnswer 42"));  // after the one that threw
    EXPECT_TRUE(hidden.empty());
    // The exception does not reach the sender; it ends up as one entry in the log.
    ASSERT_EQ(harness.LogsOfType(LogType::Exception).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Exception)[0].condition, HasSubstr("receiver broke"));

    // Holder exists but has no receiver, and Nobody does not exist. Both sends return false and
    // log one warning, which makes the 2 below.
    EXPECT_FALSE(SendPlatformMessage("Holder", "onAnswer", ""));
    EXPECT_FALSE(SendPlatformMessage("Nobody", "onAnswer", ""));
    EXPECT_EQ(harness.LogsOfType(LogType::Warning).size(), 2u);
}

TEST(StoreProductsTest, ReadsTheCatalogueForm) {
    // The first product leaves out type and currency and gets inapp and JPY; the second sets both.
    // Spaces around the price line are trimmed, while the quotes in the description are kept as
    // they stand.
    std::vector<StoreProduct> products = ParseStoreProducts(
        "# two products\n"
        "product gem.small\n"
        "  price ¥120 \n"
        "micros 120000000\n"
        "title ジェム 120個\n"
        "description for \"testing\"\n"
        "\n"
        "product gem.usd\n"
        "type subs\n"
        "currency USD\n"
        "micros 990000\n");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].productId, "gem.small");
    EXPECT_EQ(products[0].price, "¥120");
    EXPECT_EQ(products[0].priceAmountMicros, 120'000'000);
    EXPECT_EQ(products[0].priceCurrencyCode, "JPY");
    EXPECT_EQ(products[0].title, "ジェム 120個");
    EXPECT_EQ(products[0].description, "for \"testing\"");
    EXPECT_EQ(products[0].type, "inapp");
    EXPECT_EQ(products[1].type, "subs");
    EXPECT_EQ(products[1].priceCurrencyCode, "USD");
    EXPECT_EQ(products[1].priceAmountMicros, 990'000);
}

TEST(StoreProductsTest, RefusesWhatItCannotRead) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"price ¥1\n", "line 1: 'price' comes before the first product"},
        {"product\n", "line 1: a product needs an id"},
        {"product a\nproduct a\n", "line 2: the product 'a' is listed twice"},
        {"product a\nmicros 1.5\n", "line 2: '1.5' is not a whole number"},
        {"product a\n\ncolour red\n", "line 3: unknown key 'colour'"},
    };
    for (const auto& [text, error] : cases) {
        try {
            ParseStoreProducts(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught here; another exception type would leave the
            // loop and fail the test.
            EXPECT_THAT(e.what(), HasSubstr(error));
        }
    }
}

TEST(StoreProductsTest, TheContentCatalogueReads) {
    std::vector<StoreProduct> products =
        ReadStoreProducts(AppPaths::ContentDirectory() / "billing" / "test_store_products.txt");
    ASSERT_FALSE(products.empty());
    // Holds the shipped catalogue to what a purchase needs, a positive amount and a price to show,
    // whatever products it lists.
    for (const StoreProduct& product : products) {
        EXPECT_GT(product.priceAmountMicros, 0) << product.productId;
        EXPECT_FALSE(product.price.empty()) << product.productId;
    }
    EXPECT_THROW(ReadStoreProducts("/nonexistent/products.txt"), std::invalid_argument);
}

TEST(JsonTextTest, EscapesWhatJsonRequires) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak\ttab\r", "\"line\\nbreak\\ttab\\r\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x1f", "\"\\u001f\""},
        {"ジェム", "\"ジェム\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(JsonString(text), json);
    }
    EXPECT_EQ(JsonStringArray({}), "[]");
    EXPECT_EQ(JsonStringArray({"a", "b\""}), "[\"a\",\"b\\\"\"]");
}

}  // namespace
}  // namespace engine
