#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::Ranking {

// Loads the picture at `path` into `image` without a checker. Loads are not cancelled when a
// cell is rebound, so an arriving sprite is applied only while `isShown` still holds and its
// name contains `id`: a late one never lands on another row.
void LoadRecycledCellImage(engine::Ref<engine::Image> image, const std::string& path,
                           std::string id, std::function<bool()> isShown);

}  // namespace Zavel::Scenes::Ranking
