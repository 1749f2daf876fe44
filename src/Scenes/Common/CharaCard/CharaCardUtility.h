#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Zavel::Scenes::Common::CharaCard {

// A use-point value as shown: the number, or the limit message above the display limit.
std::string MakeUsePointText(std::int64_t usePoint, std::int64_t limit);

// The message ids of the rank-up bonuses.
namespace CharaCardRankBonusTextIds {
inline constexpr std::array<const char*, 3> Common = {"G_characard_rankup_bonus_common_skill",
                                                      "G_characard_rankup_bonus_common_levellimit",
                                                      "G_characard_rankup_bonus_common_areabonus"};
// By rank 0 to 7; ranks 0 and 1 have no bonus of their own.
inline constexpr std::array<const char*, 8> EachRank = {"M_unknown",
                                                        "M_unknown",
                                                        "G_characard_rankup_bonus_rank_2",
                                                        "G_characard_rankup_bonus_rank_3",
                                                        "G_characard_rankup_bonus_rank_4",
                                                        "G_characard_rankup_bonus_rank_5",
                                                        "G_characard_rankup_bonus_rank_6",
                                                        "G_characard_rankup_bonus_rank_7"};
}  // namespace CharaCardRankBonusTextIds

}  // namespace Zavel::Scenes::Common::CharaCard
