#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::UI::Continue {

// The continue dialog in this project's placeholder look.
engine::SceneObject* BuildContinueDialog(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Game::UI::Continue
