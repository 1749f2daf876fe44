#pragma once

#include <filesystem>

namespace Zavel::App {

// The local test store as the running game's billing plug-in (Linux builds): its catalogue
// from content/billing, its ledger (and signing key) in the data folder, so that the purchase
// road can be walked against the local game server, which checks its signatures.

// Registers the test store for the store accessor to find.
void RegisterTestStore();
// Writes the test store's public key (Base64) to `file`, for the server's --store-key; false
// with a logged reason when it cannot.
bool WriteTestStoreKey(const std::filesystem::path& file);

}  // namespace Zavel::App
