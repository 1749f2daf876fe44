#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Scenes::PuzzleResult {

// A clip of content/animation/stage_result.anim by its name.
engine::ClipPtr StageResultClip(std::string_view name);

}  // namespace Zavel::Scenes::PuzzleResult
