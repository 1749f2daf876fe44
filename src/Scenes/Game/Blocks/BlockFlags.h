#pragma once

#include <cstdint>

namespace Zavel::Scenes::Game::Blocks {

// A block's status bits. Bit 4096 is unused.
enum class EFlags : std::uint32_t {
    None = 0,
    Select = 1,
    ReserveDelete = 2,
    Dead = 4,
    DeadWait = 8,
    NoInterval = 16,
    BombImpact = 32,
    SkillImpact = 64,
    TapImpact = 128,
    Explosion = 256,
    ExplosionStop = 512,
    Change = 1024,
    Guide = 2048,
    CenterImpact = 8192,
    ChainExplosion = 16384,
    ExplosionBonus = 32768,
    AdjacentCenter = 65536,
    ReserveSelect = 131072,
    ExplosionImmidiate = 262144,
    SkillExplosionStop = 524288,
    LastBonusExplosion = 1048576,
    LastBonusExplosionReceive = 2097152,
};

constexpr EFlags operator|(EFlags a, EFlags b) {
    return static_cast<EFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EFlags operator&(EFlags a, EFlags b) {
    return static_cast<EFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr EFlags operator~(EFlags a) {
    return static_cast<EFlags>(~static_cast<std::uint32_t>(a));
}
constexpr bool Any(EFlags a) {
    return a != EFlags::None;
}

// A busy block cannot be selected, reached by a search, bonused or bombed.
inline constexpr EFlags BusyFlags =
    EFlags::Select | EFlags::ReserveDelete | EFlags::Dead | EFlags::Explosion;
// A block with none of these (or with Change) is alive.
inline constexpr EFlags GoneFlags =
    EFlags::ReserveDelete | EFlags::Dead | EFlags::DeadWait | EFlags::Explosion;

}  // namespace Zavel::Scenes::Game::Blocks
