#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a player owns of cards, kept in `belongings.cardStore`. The masters (cards.json) say
// what a card is; the store says how far the player has grown it.

// The seq of no prop: an empty slot.
constexpr std::int64_t kNoProp = -1;

// One owned prop; its seq (the key it is held under) is never given to another.
struct OwnedProp {
    std::string propId;
    std::int64_t exp = 0;
    bool isFavorite = false;
};

// What every owned card has; a scene card has no more.
struct OwnedCard {
    std::int64_t rank = 1;
    std::int64_t rankExp = 0;
    std::int64_t usePoint = 0;
    bool isFavorite = false;
};
using OwnedSceneCard = OwnedCard;

struct OwnedCharaCard : OwnedCard {
    std::int64_t exp = 0;
    std::int64_t capRaises = 0;  // raises of the level cap within the current rank
    std::array<std::int64_t, 3> props{kNoProp, kNoProp, kNoProp};  // the seqs in its slots
};

struct StoredDeck {
    std::string name;
    std::string charaCardId;  // empty: the deck holds no card and cannot be played
    std::string sceneCardId1;
    std::string sceneCardId2;
};

constexpr std::int64_t kDeckCount = 5;

struct CardStore {
    std::map<std::string, OwnedCharaCard> charaCards;
    std::map<std::string, OwnedSceneCard> sceneCards;
    std::map<std::int64_t, OwnedProp> props;  // held props by seq
    std::int64_t nextPropSeq = 1;
    std::map<std::string, std::int64_t> growthItems;  // held growth items by id
    std::array<StoredDeck, kDeckCount> decks;
    std::int64_t defaultDeckNo = 1;
    std::array<std::string, 2> sceneCardSlots;  // SceneCardSlotUnlockState names
    // The player level that opens each slot, from the fixtures; not stored.
    std::array<std::int64_t, 2> sceneCardSlotLevels{};
    std::int64_t propQtyLimit = 0;
    std::map<std::string, std::string> funcLocks;  // PropFuncType name to "unlocked" or "locked"

    // The deck of that number (1 to 5) when it holds a card the player owns.
    const StoredDeck* PlayableDeck(std::int64_t deckNo) const;
    // A new prop under the next seq; returns the seq.
    std::int64_t AddProp(const std::string& propId);
    // The card whose slots hold the seq; none when no card equips it.
    const std::string* CardEquipping(std::int64_t seq) const;
};

// The player's store. A player without one gets it now: the starter card in deck 1, and a
// player kept before the store carries its party card's experience, cap and use points onto
// the starter card.
CardStore ReadCardStore(const Player& player, const Fixtures& fixtures);
void WriteCardStore(Player& player, const CardStore& store);

}  // namespace localserver
