#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Chooses the frame picture of a chara card.
enum class CharaCardFrameGrade { rank_low = 0, rank_middle = 1, rank_high = 2 };
constexpr auto EnumNames(CharaCardFrameGrade) {
    return std::array{Json::EnumName{CharaCardFrameGrade::rank_low, "rank_low"},
                      Json::EnumName{CharaCardFrameGrade::rank_middle, "rank_middle"},
                      Json::EnumName{CharaCardFrameGrade::rank_high, "rank_high"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
