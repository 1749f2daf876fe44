#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace Zavel::Common::AssetBundle::implement {

// A fetched bundle list as read from its packed download.
struct FetchedAssetBundleList {
    std::optional<AssetBundleList> list;
    // Entries left out of the list for names not of the hashed forms.
    int refused = 0;
    // Why there is no list, as "unreadable: …" (cut, damaged, not a list) or "not saved: …".
    std::string fault;
};

// Unpacks `packed` under `maxListBytes`, parses it and writes it as the new list file: for a
// list of thousands of bundles, work for a worker. Safe on any thread; throws nothing. A fault
// leaves the new list file as it was.
FetchedAssetBundleList ReadFetchedAssetBundleList(const std::filesystem::path& packed,
                                                  std::size_t maxListBytes);

}  // namespace Zavel::Common::AssetBundle::implement
