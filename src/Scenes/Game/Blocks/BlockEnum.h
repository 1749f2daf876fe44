#pragma once

#include <array>
#include <string_view>

#include "Scenes/Game/Blocks/BlockEnums.h"

namespace Zavel::Scenes::Game::Blocks {

constexpr EBlockTarget operator|(EBlockTarget a, EBlockTarget b) {
    return static_cast<EBlockTarget>(static_cast<int>(a) | static_cast<int>(b));
}

// The kinds whose explosion a skill can hold.
inline constexpr EBlockTarget SkillExplosionStopTarget = EBlockTarget::Chara | EBlockTarget::Boss;

struct BlockEnum {
    // Center, Big and Bonus blocks are never a target.
    static constexpr bool CheckTargetBlock(EBlockTarget blockTarget, EBlockType blockType) {
        const int bits = static_cast<int>(blockTarget);
        switch (blockType) {
            case EBlockType::Chara:
                return (bits & static_cast<int>(EBlockTarget::Chara)) != 0;
            case EBlockType::Bomb:
                return (bits & static_cast<int>(EBlockTarget::Bomb)) != 0;
            case EBlockType::Boss:
                return (bits & static_cast<int>(EBlockTarget::Boss)) != 0;
            case EBlockType::Chest:
                return (bits & static_cast<int>(EBlockTarget::Chest)) != 0;
            default:
                return false;
        }
    }

    // Indexed by the bonus block's kind: coin, point.
    static constexpr std::array<std::string_view, 2> TextureBonusNames = {
        "Scenes/Game/BonusBlock/coin01/bns_block_coin01_v00",
        "Scenes/Game/BonusBlock/point01/bns_block_point01_v00"};
};

}  // namespace Zavel::Scenes::Game::Blocks
