/*
 * Numbers the frame grades from low to high and maps each to its JSON name.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Chooses the frame picture of a prop.
enum class PropFrameGrade { rank_low = 0, rank_middle = 1, rank_high = 2 };
// The rank_ prefix belongs to the JSON string, so the text is rank_low and not low.
constexpr auto EnumNames(PropFrameGrade) {
    return std::array{Json::EnumName{PropFrameGrade::rank_low, "rank_low"},
                      Json::EnumName{PropFrameGrade::rank_middle, "rank_middle"},
                      Json::EnumName{PropFrameGrade::rank_high, "rank_high"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
