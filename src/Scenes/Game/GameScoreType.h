/*
 * Pairs each way of scoring a deleted block with a text name, in a compile-time table of the
 * Common/Json/EnumNames.h kind.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game {

// How the score counts a deleted block.
enum class GameScoreType : int {
    Normal = 0,
    // Numbering jumps to 100 here and each following name adds one, so SkillDelete02 is 101 and
    // SkillDelete10 is 109. A name inserted in the middle would shift all the values after it.
    SkillDelete01 = 100,
    SkillDelete02,
    SkillDelete03,
    SkillDelete04,
    SkillDelete05,
    SkillDelete06,
    SkillDelete07,
    SkillDelete08,
    SkillDelete09,
    SkillDelete10,
};

// The parameter has no name because only its type matters, to pick this overload. A new enumerator
// needs its own row here.
constexpr auto EnumNames(GameScoreType) {
    using Zavel::Common::Json::EnumName;
    using T = GameScoreType;
    return std::array{EnumName{T::Normal, "Normal"},
                      EnumName{T::SkillDelete01, "SkillDelete01"},
                      EnumName{T::SkillDelete02, "SkillDelete02"},
                      EnumName{T::SkillDelete03, "SkillDelete03"},
                      EnumName{T::SkillDelete04, "SkillDelete04"},
                      EnumName{T::SkillDelete05, "SkillDelete05"},
                      EnumName{T::SkillDelete06, "SkillDelete06"},
                      EnumName{T::SkillDelete07, "SkillDelete07"},
                      EnumName{T::SkillDelete08, "SkillDelete08"},
                      EnumName{T::SkillDelete09, "SkillDelete09"},
                      EnumName{T::SkillDelete10, "SkillDelete10"}};
}

}  // namespace Zavel::Scenes::Game
