#pragma once

#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a drawn card gave the player: its record for the lottery answer (a GachaCharaCardData
// or GachaSceneCardData) and, for a card held already, the item it turned into.
struct GrantedCard {
    Json::JsonObject answer;
    std::string convertedTo;
};

// Puts one drawn card into the player's holdings (`belongings.gachaCards`): a new card, or
// for one held already a chara card's medals or a scene card's rank, a wildcard at its
// highest rank; a chara card's profile icon and special music come with its first copy.
// A card of the card masters also enters the player's card store (handlers/card_grant.h).
GrantedCard GrantDrawnCard(Player& player, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId);

}  // namespace localserver
