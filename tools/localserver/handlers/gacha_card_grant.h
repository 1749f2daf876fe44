#pragma once

#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a drawn card gave the player: its record for the lottery answer (a GachaCharaCardData
// or GachaSceneCardData) and, for a card held already, the item it turned into.
struct GrantedCard {
    Json::JsonObject answer;
    std::string convertedTo;
};

// Puts one drawn card into the player's card store (handlers/card_grant.h): a new card, or
// for one held already a chara card's medals or a scene card's rank, a wildcard at its
// highest rank; a chara card's profile icon and special music come with its first copy.
GrantedCard GrantDrawnCard(Player& player, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId);
// The same on a card store read already, for a draw of many cards that writes it once.
GrantedCard GrantDrawnCard(CardStore& store, const Fixtures& fixtures, const std::string& gachaType,
                           const std::string& cardId);

// Where an earlier server kept drawn cards, by kind ("chara", "scene") and card id, with their
// "rank", "medals" and "wildcards". The card store reads such a shelf into itself and drops it
// when it is written.
constexpr const char* kGachaShelfKey = "gachaCards";
void FoldGachaShelf(const Player& player, const Fixtures& fixtures, CardStore& store);

}  // namespace localserver
