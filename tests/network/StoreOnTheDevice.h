#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store.h"
#include "engine/storage/app_paths.h"
#include "tests/engine/storage/temp_folder.h"

namespace Zavel::TestSupport {

// The store is there before the app boots, as on a device: the title's recovery binds to it.
struct StoreOnTheDevice {
    StoreOnTheDevice() : StoreOnTheDevice(std::filesystem::path()) {}
    // Over the ledger file of an earlier run (empty: one of its own).
    explicit StoreOnTheDevice(const std::filesystem::path& ledger) {
        store = std::make_shared<engine::TestStore>(ledger.empty() ? folder / "ledger" : ledger);
        store->SetProducts(engine::ReadStoreProducts(engine::AppPaths::ContentDirectory() /
                                                     "billing" / "test_store_products.txt"));
        engine::BillingPlugins::Register(
            std::string(Zavel::Common::InAppPurchase::InAppPurchaseAccessor::PluginClassName),
            store);
    }
    ~StoreOnTheDevice() {
        engine::BillingPlugins::Unregister(
            Zavel::Common::InAppPurchase::InAppPurchaseAccessor::PluginClassName);
    }

    engine::storage_test::TempFolder folder;
    std::shared_ptr<engine::TestStore> store;
};

}  // namespace Zavel::TestSupport
