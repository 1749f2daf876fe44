#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"

namespace Zavel::Common::UIComponents {

// The clips every button plays, read once from the project's animation text; a clip the
// text lacks is null and the button then goes without it.
class UIButtonClips {
public:
    static constexpr std::string_view Names[] = {"Normal", "Pressed", "Disabled", "Released",
                                                 "Highlighted"};
    static engine::ClipPtr Get(std::string_view name);
};

}  // namespace Zavel::Common::UIComponents
