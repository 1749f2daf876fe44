#pragma once

#include <string_view>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

struct CardStore;

enum class CardGrant { added, alreadyOwned, unknown };

// Puts a chara card or scene card of the masters (cards.json) into the player's card store,
// at its first level and rank; a card already owned stays as it is, and an id of no master
// adds nothing.
CardGrant AddCardToStore(Player& player, const Fixtures& fixtures, std::string_view cardId);
// The same on a card store read already, for a call that puts in many cards and writes once.
CardGrant AddCardToStore(CardStore& store, const Fixtures& fixtures, std::string_view cardId);

}  // namespace localserver
