#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Utility/LoadChecker.h"
#include "engine/assets/byte_assets.h"

namespace Zavel::Scenes::Common::Popup {

// The raw movie data of the downloaded content, until the asset-bundle loader serves it: the
// file "resources/<path>.zvmv" below the content folder. The callback runs in a later frame,
// never inside the call, with the data or null when it cannot be read; `checker` (may be null)
// counts the load from the call until after the callback.
void LoadMovieDataAsync(std::string_view path, Zavel::Common::Utility::LoadChecker* checker,
                        std::function<void(std::shared_ptr<const engine::DataAsset>)> callback);

}  // namespace Zavel::Scenes::Common::Popup
