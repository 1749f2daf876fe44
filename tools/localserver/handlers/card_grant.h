#pragma once

#include <string_view>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

enum class CardGrant { added, alreadyOwned, unknown };

// Puts a chara card or scene card of the masters (cards.json) into the player's card store,
// at its first level and rank; a card already owned stays as it is, and an id of no master
// adds nothing.
CardGrant AddCardToStore(Player& player, const Fixtures& fixtures, std::string_view cardId);

}  // namespace localserver
