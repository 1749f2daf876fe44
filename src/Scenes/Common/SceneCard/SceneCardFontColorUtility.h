#pragma once

#include "engine/core/color.h"

namespace Zavel::Scenes::Common::SceneCard {

// The colour of a scene card's name by its rarity (1 to 5); any other rarity, which only a
// faulty answer brings, is logged and gives white rather than failing.
engine::Color GetFontColor(int rarity);

}  // namespace Zavel::Scenes::Common::SceneCard
