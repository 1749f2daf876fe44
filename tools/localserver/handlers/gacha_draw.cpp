/*
 * Turns a seed and a rate table into drawn cards. DrawSeed derives the 64-bit seed, and DrawCards
 * starts one SeededStream from it and passes that stream by reference to DrawOne for each card.
 * DrawOne takes a value for the rarity first and then one for the card, so every pick depends on
 * how many values were taken before it. Changing the order or number of those calls, or the order
 * of rows and cards in a table, changes what a logged seed replays to.
 */
#include "tools/localserver/handlers/gacha_draw.h"

#include <limits>

#include "engine/crypto/hmac.h"

namespace localserver {
namespace {

// SplitMix64: small, fully specified, and the same everywhere (the standard library's
// distributions are not), so a logged seed replays on any build.
class SeededStream {
public:
    explicit SeededStream(std::uint64_t seed) : state(seed) {}

    // Steps the state by a fixed constant and mixes a copy of it, so the state itself stays a
    // plain counter. The additions and products rely on unsigned wrap-around.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), without the bias of a plain remainder.
    std::uint64_t Below(std::uint64_t bound) {
        // The limit is a multiple of the bound, and values from it upward are thrown away and
        // drawn again. For bound 10 the maximum ends in 5, so the top six values are rejected and
        // each remainder is equally frequent. The bound must not be zero; DrawOne sees to that
        // before both of its calls.
        const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = max - max % bound;
        std::uint64_t value = Next();
        while (value >= limit) {
            value = Next();
        }
        return value % bound;
    }

private:
    std::uint64_t state;
};

// Both passes of DrawOne use this one test, so the total and the walk cover the same rows and a
// pick below the total lands in one of them.
bool Draws(const RarityRow& row, std::int64_t minRarity) {
    return row.weight > 0 && !row.cards.empty() && row.rarity >= minRarity;
}

DrawnCard DrawOne(const std::vector<RarityRow>& table, SeededStream& stream,
                  std::int64_t minRarity) {
    std::uint64_t total = 0;
    for (const RarityRow& row : table) {
        if (Draws(row, minRarity)) {
            total += static_cast<std::uint64_t>(row.weight);
        }
    }
    if (total == 0) {
        return {};
    }
    // With weights 70, 25 and 5, a pick of 80 passes the first row, leaving 10, and falls in the
    // second because 10 is below 25.
    std::uint64_t pick = stream.Below(total);
    for (const RarityRow& row : table) {
        if (!Draws(row, minRarity)) {
            continue;
        }
        const auto weight = static_cast<std::uint64_t>(row.weight);
        if (pick < weight) {
            const auto index = static_cast<std::size_t>(stream.Below(row.cards.size()));
            return {row.cards[index], row.rarity};
        }
        pick -= weight;
    }
    return {};
}

}  // namespace

std::uint64_t DrawSeed(engine::ByteView secret, std::int64_t userNo, std::int64_t drawNo) {
    // The colon keeps the pairs apart: player 1 with draw 23 and player 12 with draw 3 would
    // otherwise hash the same text.
    const engine::Bytes mac = engine::HmacSha1(
        secret, engine::BytesFromString(std::to_string(userNo) + ":" + std::to_string(drawNo)));
    std::uint64_t seed = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        seed = (seed << 8) | mac[i];
    }
    return seed;
}

std::vector<DrawnCard> DrawCards(const std::vector<RarityRow>& table, std::uint64_t seed,
                                 std::int64_t count, std::int64_t fixedRareMin) {
    SeededStream stream(seed);
    std::vector<DrawnCard> cards;
    bool rareDrawn = false;
    for (std::int64_t i = 0; i < count; ++i) {
        // In a draw of ten this can be true at i = 9 alone; in a draw of one it holds for that
        // single card.
        const bool holdRare = fixedRareMin > 0 && i == count - 1 && !rareDrawn;
        DrawnCard card = DrawOne(table, stream, holdRare ? fixedRareMin : 0);
        // An empty id means no row qualified, and DrawOne then took nothing from the stream. If
        // the second try finds nothing either, the empty card is still added, so the result has
        // `count` entries.
        if (card.cardId.empty()) {
            card = DrawOne(table, stream, 0);  // a table without such a rarity draws as usual
        }
        rareDrawn = rareDrawn || (fixedRareMin > 0 && card.rarity >= fixedRareMin);
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace localserver
