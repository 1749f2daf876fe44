/*
 * Binds a test store, filled from a product list in the content folder, under the class name the
 * purchase accessor declares, and separately writes such a store's public key to a file. The two
 * functions share no object: each makes its own TestStore.
 */
#include "App/TestStoreOption.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"

namespace Zavel::App {

void RegisterTestStore() {
    auto store = std::make_shared<engine::TestStore>();
    try {
        store->SetProducts(engine::ReadStoreProducts(engine::AppPaths::ContentDirectory() /
                                                     "billing" / "test_store_products.txt"));
    } catch (const std::invalid_argument& e) {
        // A store without products still binds; it bills nothing.
        engine::Log::Error(std::string("test store: ") + e.what());
    }
    engine::BillingPlugins::Register(
        std::string(Zavel::Common::InAppPurchase::InAppPurchaseAccessor::PluginClassName), store);
}

bool WriteTestStoreKey(const std::filesystem::path& file) {
    const std::string key = engine::TestStore().PublicKeyBase64();
    std::ofstream out(file, std::ios::trunc);
    out << key << '\n';
    // Flushing here brings a failed open or write to light while it can still be reported; left to
    // the stream's destructor, it would go unseen.
    if (!out.flush()) {
        engine::Log::Error("test store: cannot write its key to " + file.string());
        return false;
    }
    return true;
}

}  // namespace Zavel::App
