#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle_request.h"

namespace Zavel::Common::AssetBundle::implement {

// The bundle files one load holds in the bundle cache; each is released once, at the latest
// when the load goes (a load's object may be destroyed while it waits).
class TakenBundles {
public:
    TakenBundles() = default;
    TakenBundles(const TakenBundles&) = delete;
    TakenBundles& operator=(const TakenBundles&) = delete;
    ~TakenBundles() { Release(); }

    std::shared_ptr<engine::AssetBundleRequest> Take(const std::filesystem::path& file);
    void Release();

private:
    std::vector<std::string> paths;
};

}  // namespace Zavel::Common::AssetBundle::implement
