#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace Zavel::Scenes::Gacha::Detail {

// A colour as the detail page's server texts write it: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" or one of the common colour names, in any case; none for anything else.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace Zavel::Scenes::Gacha::Detail
