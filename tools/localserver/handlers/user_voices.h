#pragma once

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The common part's `userVoiceList`: for each of the player's chara cards and each voice type
// of its master's `collectionVoiceList`, one word whose bit n is set when the voice of
// `voiceId` n is unlocked for the player's card.
Json::JsonArray UserVoiceList(const Fixtures& fixtures, const CardStore& store);

}  // namespace localserver
