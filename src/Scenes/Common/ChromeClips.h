#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Scenes::Common {

// The clips of content/animation/chrome.anim; null for a missing one.
engine::ClipPtr ChromeClip(std::string_view name);

}  // namespace Zavel::Scenes::Common
