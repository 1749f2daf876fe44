/*
 * Numbers the unlockable features and gives each one its JSON text through EnumNames.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The footer features that unlock one by one.
enum class UnlockType {
    assist = 0,
    exchange = 1,
    gacha = 2,
    notice = 3,
    profile = 4,
    ranking = 5,
    chest = 6,
    puzzle_item_1 = 7,
    puzzle_item_2 = 8
};
// The parameter has no name because only its type matters: it selects this overload, and the value
// passed is ignored. The table is written by hand, so a new enumerator needs its own entry here
// too.
constexpr auto EnumNames(UnlockType) {
    return std::array{Json::EnumName{UnlockType::assist, "assist"},
                      Json::EnumName{UnlockType::exchange, "exchange"},
                      Json::EnumName{UnlockType::gacha, "gacha"},
                      Json::EnumName{UnlockType::notice, "notice"},
                      Json::EnumName{UnlockType::profile, "profile"},
                      Json::EnumName{UnlockType::ranking, "ranking"},
                      Json::EnumName{UnlockType::chest, "chest"},
                      Json::EnumName{UnlockType::puzzle_item_1, "puzzle_item_1"},
                      Json::EnumName{UnlockType::puzzle_item_2, "puzzle_item_2"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
