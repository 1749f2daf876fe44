#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace Zavel::Scenes::Game::GameSceneUIParam {

// An HTML colour text, "#RRGGBB" or "#RRGGBBAA"; none when it does not parse.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace Zavel::Scenes::Game::GameSceneUIParam
