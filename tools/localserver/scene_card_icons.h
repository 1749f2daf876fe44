#pragma once

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"

namespace localserver {

// A scene card's item icon takes its frame by the card's rarity, written in the item's
// `iconParam`. The answers build their items from many content files (presents, missions,
// login bonuses, exchanges, shops) and from the server's own records, so every scene card
// in an answer that carries no rarity there gets its master's (cards.json), on the way out.
void PutSceneCardRarities(Zavel::Common::Json::JsonObject& answer, const Fixtures& fixtures);

}  // namespace localserver
