#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Common::Scene {

// The clips of the system's overlays (tap effect, notice banner), read once from the
// project's animation text; a clip the text lacks is null and its overlay goes without it.
class OverlayClips {
public:
    static engine::ClipPtr Get(std::string_view name);
};

}  // namespace Zavel::Common::Scene
