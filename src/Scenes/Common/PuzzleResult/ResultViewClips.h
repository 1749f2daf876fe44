#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// The clips of content/animation/result_view.anim; null for a missing one.
engine::ClipPtr ResultViewClip(std::string_view name);

}  // namespace Zavel::Scenes::Common::PuzzleResult
