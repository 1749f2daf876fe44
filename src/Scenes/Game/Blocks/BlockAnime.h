#pragma once

namespace Zavel::Scenes::Game::Blocks {

// The animation a block is asked to show.
enum class EBlockAnime : int {
    Idle = 0,
    Select = 1,
    Shine = 2,
    Flash = 3,
    Scale = 4,
    Wait = 5,
    Dead = 6,
    Explosion = 7,
    Fever = 8,
    Hide = 9,
    ExplosionSpecial = 10,
    NoSelect = 11,
    Bright = 12,
    Dark = 13,
};

}  // namespace Zavel::Scenes::Game::Blocks
