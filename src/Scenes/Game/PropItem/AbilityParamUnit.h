#pragma once

#include <array>
#include <string_view>

namespace Zavel::Scenes::Game::PropItem {

// How an ability's shown value reads.
enum class AbilityParamUnit : int { Second = 0, Percent = 1, Number = 2, Size = 3, None = 4 };

// The message ids of the unit formats, by unit.
inline constexpr std::array<std::string_view, 5> AbilityParamUnitMessageIds = {
    "G_prop_enhance_skill_msg_0001", "G_prop_enhance_skill_msg_0002",
    "G_prop_enhance_skill_msg_0003", "G_prop_enhance_skill_msg_0004",
    "G_prop_enhance_skill_msg_0005"};

}  // namespace Zavel::Scenes::Game::PropItem
