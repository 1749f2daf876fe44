#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"

namespace localserver {

// One rarity of a gacha's rate table: its weight among the others and the cards it draws
// from, each equally likely.
struct RarityRow {
    std::int64_t rarity = 0;
    std::int64_t weight = 0;
    std::vector<std::string> cards;
};

struct DrawnCard {
    std::string cardId;
    std::int64_t rarity = 0;

    bool operator==(const DrawnCard&) const = default;
};

// The seed of a player's draw number `drawNo`: keyed by the server's secret, so that no
// client can foresee it, and logged with the draw, so that the draw can be replayed.
std::uint64_t DrawSeed(engine::ByteView secret, std::int64_t userNo, std::int64_t drawNo);

// The cards a seed draws from the table: the same seed and table give the same cards on any
// machine. With `fixedRareMin` above 0 the last card is drawn from the rarities at or above
// it when none of the others reached it. Rows without weight or cards never draw.
std::vector<DrawnCard> DrawCards(const std::vector<RarityRow>& table, std::uint64_t seed,
                                 std::int64_t count, std::int64_t fixedRareMin);

}  // namespace localserver
