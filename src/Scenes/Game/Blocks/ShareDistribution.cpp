/*
 * Splits a whole number over weighted shares without losing units to rounding. Distribute gives
 * out the rounded-down parts first and then hands round what is left; SizeList turns those counts
 * into a flat list of consecutive values. Neither keeps state between calls.
 */
#include "Scenes/Game/Blocks/ShareDistribution.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks::ShareDistribution {

std::vector<int> Distribute(int total, std::span<const int> shares) {
    std::vector<int> counts(shares.size(), 0);
    if (shares.empty() || total <= 0) {
        return counts;
    }
    int sum = 0;
    for (int share : shares) {
        sum += share;
    }
    int given = 0;
    if (sum > 0) {
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const float count =
                static_cast<float>(total) * static_cast<float>(shares[i]) / static_cast<float>(sum);
            // The cast drops the fraction: total 10 over shares 1, 1, 1 gives 3 each, and the one
            // left over goes to the last share, making 3, 3, 4.
            counts[i] = static_cast<int>(count);
            given += counts[i];
        }
    }
    // Without a share of 1 or more the loop below would never lower the remainder and never end.
    const bool takesRemainder =
        std::any_of(shares.begin(), shares.end(), [](int share) { return share >= 1; });
    int remainder = takesRemainder ? total - given : 0;
    while (remainder > 0) {
        for (std::size_t i = shares.size(); i-- > 0 && remainder > 0;) {
            if (shares[i] >= 1) {
                ++counts[i];
                --remainder;
            }
        }
    }
    return counts;
}

std::vector<int> SizeList(int offset, int total, std::span<const int> shares) {
    const std::vector<int> counts = Distribute(total, shares);
    std::vector<int> list;
    list.reserve(static_cast<std::size_t>(std::max(total, 0)));
    for (std::size_t k = 0; k < counts.size(); ++k) {
        // A negative share can give a negative count, which would become a huge size without the
        // max.
        list.insert(list.end(), static_cast<std::size_t>(std::max(counts[k], 0)),
                    offset + static_cast<int>(k));
    }
    return list;
}

}  // namespace Zavel::Scenes::Game::Blocks::ShareDistribution
