#pragma once

#include <filesystem>
#include <string>

#include "engine/billing/test_store.h"
#include "engine/billing/test_store_ledger.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/store_receipt_key.h"

namespace Zavel::TestSupport {

// The key the server checks the store's signatures with.
enum class ServerKey { TheStores, AnotherStores, None };

// Gives the server that key; another store's is made in `folder`.
inline void SetServerStoreKey(localserver::GameApi& api, const engine::TestStore& store,
                              const std::filesystem::path& folder, ServerKey key) {
    if (key == ServerKey::None) {
        return;
    }
    const std::string publicKey = key == ServerKey::TheStores
                                      ? store.PublicKeyBase64()
                                      : engine::TestStoreLedger(folder).PublicKeyBase64();
    api.TrustStoreKey(*localserver::StoreReceiptKey::FromBase64(publicKey));
}

}  // namespace Zavel::TestSupport
