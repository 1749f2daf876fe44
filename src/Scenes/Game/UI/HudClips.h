#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace Zavel::Scenes::Game::UI {

// The clips and controllers of content/animation/hud.anim; null for a missing one.
engine::ClipPtr HudClip(std::string_view name);
engine::ControllerPtr HudController(std::string_view name);

}  // namespace Zavel::Scenes::Game::UI
