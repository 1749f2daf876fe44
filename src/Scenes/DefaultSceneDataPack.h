#pragma once

#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes {

// What a scene receives when its change was asked for without a pack.
class DefaultSceneDataPack : public SceneDataPack {};

}  // namespace Zavel::Scenes
