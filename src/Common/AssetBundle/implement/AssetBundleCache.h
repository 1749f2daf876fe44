#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle_request.h"

namespace Zavel::Common::AssetBundle::implement {

// The downloaded bundle files that loads have opened, by file path, with the loads that still
// hold each one. A bundle stays open, even unreferenced, until the next UnloadAll (the scene
// change), so loads within a scene open each file once. Main thread only.
class AssetBundleCache {
public:
    // Takes one reference and returns the file's open request. A file whose earlier open failed
    // is opened anew, so a bundle downloaded since then is found.
    static std::shared_ptr<engine::AssetBundleRequest> Load(const std::string& path);
    // Releases one reference; nothing for a path never loaded.
    static void Unload(std::string_view path);
    // Closes and forgets every unreferenced bundle, and forgets unreferenced failed opens.
    static void UnloadAll();

    // For tests and benchmarks: the references held on a path, or -1 when it has no entry.
    static int ReferenceCount(std::string_view path);

private:
    struct CacheData {
        int referenceCount = 0;
        std::shared_ptr<engine::AssetBundleRequest> request;
    };
    static std::map<std::string, CacheData, std::less<>>& Cache();
};

}  // namespace Zavel::Common::AssetBundle::implement
