#pragma once

#include <array>
#include <cstddef>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game::Blocks {

// The kind of a block; also the index of its template, pool and type parameters.
enum class EBlockType : int {
    Chara = 0,
    Bomb = 1,
    Center = 2,
    Boss = 3,
    Chest = 4,
    Big = 5,
    Bonus = 6
};
inline constexpr std::size_t BlockTypeCount = 7;

// Kinds a bomb or a skill aims at, as a bit set.
enum class EBlockTarget : int { Chara = 1, Boss = 2, Bomb = 4, Chest = 8 };

enum class EBombType : int { Erase = 0, Size = 1, Change = 2 };

// Which sound the play flow plays for a deleted block.
enum class EDeleteSE : int { None = 0, Erase = 1, Change = 2, Damage = 3 };

constexpr auto EnumNames(EBlockType) {
    using Zavel::Common::Json::EnumName;
    using T = EBlockType;
    return std::array{EnumName{T::Chara, "Chara"},   EnumName{T::Bomb, "Bomb"},
                      EnumName{T::Center, "Center"}, EnumName{T::Boss, "Boss"},
                      EnumName{T::Chest, "Chest"},   EnumName{T::Big, "Big"},
                      EnumName{T::Bonus, "Bonus"}};
}

constexpr auto EnumNames(EBlockTarget) {
    using Zavel::Common::Json::EnumName;
    using T = EBlockTarget;
    return std::array{EnumName{T::Chara, "Chara"}, EnumName{T::Boss, "Boss"},
                      EnumName{T::Bomb, "Bomb"}, EnumName{T::Chest, "Chest"}};
}
constexpr bool EnumIsFlagSet(EBlockTarget) {
    return true;
}

constexpr auto EnumNames(EBombType) {
    using Zavel::Common::Json::EnumName;
    return std::array{EnumName{EBombType::Erase, "Erase"}, EnumName{EBombType::Size, "Size"},
                      EnumName{EBombType::Change, "Change"}};
}

constexpr auto EnumNames(EDeleteSE) {
    using Zavel::Common::Json::EnumName;
    return std::array{EnumName{EDeleteSE::None, "None"}, EnumName{EDeleteSE::Erase, "Erase"},
                      EnumName{EDeleteSE::Change, "Change"}, EnumName{EDeleteSE::Damage, "Damage"}};
}

}  // namespace Zavel::Scenes::Game::Blocks
