#include "engine/assets/asset_bundle_request.h"

#include <chrono>

namespace engine {

bool AssetBundleRequest::IsDone() const {
    return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
