#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingPlayerData.h"

namespace Zavel::Scenes::Ranking::UI {

// Where a list of players opens so that the own row shows: 1 is the top, 0 the bottom, by the
// own row's share of the list (the last match wins). Without the own player, or with fewer
// than two players, the list opens at the top.
float DetailOpeningPosition(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::RankingPlayerData>& players,
    std::int32_t ownUserNo);

// The medal of a rank among `medalCount` sprites: rank 1 the first, every rank past the
// sprites the last, and a rank of 0 or below the first.
std::size_t MedalIndex(std::int32_t rank, std::size_t medalCount);

}  // namespace Zavel::Scenes::Ranking::UI
