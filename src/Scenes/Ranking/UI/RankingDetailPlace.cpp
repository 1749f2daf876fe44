/*
 * Small arithmetic for the detail lists: a scroll position from the own row's index, and a medal
 * index from a rank.
 */
#include "Scenes/Ranking/UI/RankingDetailPlace.h"

#include <algorithm>

namespace Zavel::Scenes::Ranking::UI {

float DetailOpeningPosition(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::RankingPlayerData>& players,
    std::int32_t ownUserNo) {
    std::size_t ownIndex = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].userNo == ownUserNo) {
            ownIndex = i;
        }
    }
    // One player would make the divisor below zero.
    if (players.size() < 2) {
        return 1;
    }
    // Own index 1 of 5 players gives 1 - 1/4 = 0.75.
    return 1 - static_cast<float>(ownIndex) / static_cast<float>(players.size() - 1);
}

std::size_t MedalIndex(std::int32_t rank, std::size_t medalCount) {
    if (medalCount == 0 || rank <= 1) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(rank - 1), medalCount - 1);
}

}  // namespace Zavel::Scenes::Ranking::UI
