#pragma once

#include "Common/Utility/LoadChecker.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// Loads the shared header on `checker` and places it under `headerRoot`; a root destroyed
// before the load ends places nothing.
void AddResultHeader(engine::SceneObject* headerRoot, Zavel::Common::Utility::LoadChecker* checker);

}  // namespace Zavel::Scenes::Common::PuzzleResult
