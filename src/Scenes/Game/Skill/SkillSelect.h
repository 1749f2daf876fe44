/*
 * Names the ways a skill can pick blocks and pairs each value with the text that stands for it in
 * JSON.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Game::Skill {

// How a skill picks its blocks; each kind reads its own select record.
enum class SkillSelect : int {
    // The numbers are part of the data format, since a kind may also arrive as digit text: "3"
    // means BlockAll. Renumbering would change what such text selects.
    BlockAnimation = 0,
    BlockRandom = 1,
    BlockNumber = 2,
    BlockAll = 3,
    BlockRandomSentence = 4,
    TransAnimation = 5,
    None = 6,
};

constexpr auto EnumNames(SkillSelect) {
    using Zavel::Common::Json::EnumName;
    using T = SkillSelect;
    return std::array{EnumName{T::BlockAnimation, "BlockAnimation"},
                      EnumName{T::BlockRandom, "BlockRandom"},
                      EnumName{T::BlockNumber, "BlockNumber"},
                      EnumName{T::BlockAll, "BlockAll"},
                      EnumName{T::BlockRandomSentence, "BlockRandomSentence"},
                      EnumName{T::TransAnimation, "TransAnimation"},
                      EnumName{T::None, "None"}};
}

}  // namespace Zavel::Scenes::Game::Skill
