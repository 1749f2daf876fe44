#pragma once

#include <string>

#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct ItemData;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Performance {

// The message master's text of `id`, for a caption's argument.
std::string MessageText(const std::string& id);
// A medium icon of the item under `place` once it is made; none when `place` is gone by then.
void PlaceItemIcon(const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                   engine::Ref<engine::SceneObject> place);

}  // namespace Zavel::Scenes::Gacha::Performance
