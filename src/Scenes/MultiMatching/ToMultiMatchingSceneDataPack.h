#pragma once

#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::MultiMatching {

// Opens the matching screen; it carries nothing.
class ToMultiMatchingSceneDataPack : public SceneDataPack {};

}  // namespace Zavel::Scenes::MultiMatching
