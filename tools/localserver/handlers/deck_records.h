#pragma once

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// What a play is given of a deck of the card store.

// The deck as "stage/info" lists it (StageInfoUserDeck).
Json::JsonObject StageInfoDeck(const Fixtures& fixtures, const CardStore& store,
                               std::int64_t deckNo);
// The start answer with the deck's card as its main member (first of `fuboList`, and the main
// skill's card and rank) and the deck's scene cards (none for an empty slot).
void PutDeckIntoStartAnswer(Json::JsonObject& answer, const Fixtures& fixtures,
                            const CardStore& store, const StoredDeck& deck);

// What deck edit is told of the decks.

// One deck as the deck edit lists it (UserDeckData); deckNo 1 to 5.
Json::JsonObject UserDeckRecord(const CardStore& store, std::int64_t deckNo);
// The player's deck settings (DeckUserData): the default deck, the scene-card slots and the
// prop holdings with the function locks.
Json::JsonObject DeckUserRecord(const CardStore& store);

}  // namespace localserver
