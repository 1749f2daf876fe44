#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/billing/store_signing_key.h"

namespace engine {

// A purchase the test store has billed and not yet consumed.
struct StorePurchase {
    std::string productId;
    std::string purchaseToken;
    std::string data;       // the purchase data JSON, exactly as the game receives it
    std::string signature;  // Base64 of the data's RSA-SHA1 signature by the ledger's key
};

// The test store's owned purchases and its signing key, kept in one file so that purchases
// not yet consumed survive a restart, as a real store keeps them. The key is made anew the
// first time; no key is ever part of the sources. Main thread only.
class TestStoreLedger {
public:
    // Loads the file. A missing file starts empty with a new key; an unreadable or damaged one
    // does the same after one logged error, and is replaced at the next change.
    explicit TestStoreLedger(std::filesystem::path file);

    // In purchase order.
    const std::vector<StorePurchase>& Purchases() const { return purchases; }
    const StorePurchase* OwnedProduct(std::string_view productId) const;

    // Bills one purchase with a new token and order id and keeps it (saved at once).
    StorePurchase Buy(std::string_view productId, std::string_view developerPayload,
                      std::int64_t purchaseTimeMs);
    // Forgets the purchase of that token (saved at once); false when none is owned.
    bool Consume(std::string_view purchaseToken);

    bool Verify(std::string_view data, std::string_view signature) const;
    // What a game server checks the signatures with (StoreSigningKey::PublicKeyBase64).
    std::string PublicKeyBase64() const { return Key().PublicKeyBase64(); }

private:
    const StoreSigningKey& Key() const;
    bool Load();
    void Save() const;

    std::filesystem::path file;
    // Made on first use: making a key takes a while, and most runs never sign anything.
    mutable std::optional<StoreSigningKey> key;
    std::int64_t nextOrder = 1;
    std::vector<StorePurchase> purchases;
};

}  // namespace engine
