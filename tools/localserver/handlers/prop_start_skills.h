#pragma once

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The start answer's skills of the props on the deck's card (`propSkillSet1` to
// `propSkillSet3`, by slot), from the player's own store: each held prop in an open slot with
// its main and sub skill at its rank, a skill of kind "None" left out; none for an empty or
// locked slot.
void PutPropSkillsIntoStartAnswer(Json::JsonObject& answer, const Fixtures& fixtures,
                                  const CardStore& store, const StoredDeck& deck);

}  // namespace localserver
