#pragma once

#include "engine/core/scene_loader.h"

namespace Zavel::Scenes {

// Placeholder scenes for the build indices whose screens are not built yet: each shows its
// name and goes through the scene change like a real one. A real scene replaces its stand-in
// by registering its own builder under the same index.
struct StandInScenes {
    static void Register(engine::SceneLoader& scenes);
};

}  // namespace Zavel::Scenes
