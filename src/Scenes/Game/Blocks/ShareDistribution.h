#pragma once

#include <span>
#include <vector>

namespace Zavel::Scenes::Game::Blocks::ShareDistribution {

// Counts of `total` over the shares: each floor(total * share / sum) in single precision, then
// the remainder one at a time from the last share down, skipping shares below 1. Shares with no
// entry of 1 or more cannot take a remainder; it is dropped rather than looped on.
std::vector<int> Distribute(int total, std::span<const int> shares);

// The distribution as a list of values: count 0 times `offset`, count 1 times offset + 1, ...
std::vector<int> SizeList(int offset, int total, std::span<const int> shares);

}  // namespace Zavel::Scenes::Game::Blocks::ShareDistribution
