#pragma once

#include <cstdio>
#include <string>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace bench {

// The hashed path of the i-th bundle of a bench catalogue.
inline std::string CataloguePath(int i) {
    char path[18];
    std::snprintf(path, sizeof path, "1610E344/%08X", static_cast<unsigned>(i));
    return path;
}

// The i-th of `count` bundles, as a content server of a full game lists them: a digest, sizes,
// one in five of the "Add" group, most with a dependency or two.
inline Zavel::Common::AssetBundle::implement::AssetBundleList::AssetBundleData CatalogueEntry(
    int i, int count) {
    Zavel::Common::AssetBundle::implement::AssetBundleList::AssetBundleData data;
    data.Path = CataloguePath(i);
    char digest[33];
    std::snprintf(digest, sizeof digest, "%016llx%016llx",
                  static_cast<unsigned long long>(i) * 0x9E3779B97F4A7C15ull,
                  static_cast<unsigned long long>(i) + 0x1234567ull);
    data.Hash = digest;
    data.FileSize = 4000 + i % 9000;
    data.DownloadSize = 3000 + i % 7000;
    data.DownloadType = i % 5 == 0 ? "add" : "standard";
    for (int d = 1; d <= i % 3; ++d) {
        data.DependenciesFilePathList.push_back(CataloguePath((i + d * 7) % count));
    }
    return data;
}

}  // namespace bench
