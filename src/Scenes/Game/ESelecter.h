#pragma once

#include <cstddef>

namespace Zavel::Scenes::Game {

// Who selected a block list; indexes the selection lists and the delete queues.
enum class ESelecter : int { Player = 0, Field = 1 };
inline constexpr std::size_t SelecterCount = 2;

}  // namespace Zavel::Scenes::Game
