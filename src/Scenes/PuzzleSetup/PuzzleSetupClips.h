#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Scenes::PuzzleSetup {

// A clip of content/animation/puzzle_setup.anim by its name.
engine::ClipPtr PuzzleSetupClip(std::string_view name);

}  // namespace Zavel::Scenes::PuzzleSetup
