#pragma once

#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The card records of the answers, built from a master of cards.json and the player's card.

// What a card record reads beside its master: the prop masters and the player's props.
struct CardRecordSource {
    const Fixtures& fixtures;
    const CardStore& store;
};

struct CharaCardDetailOptions {
    bool stagemapBonuses = false;
    bool collectionProfile = false;
    bool collectionVoice = false;
};

// Whether the player's card (null: not owned) has the voice of its master's
// `collectionVoiceList` unlocked.
bool IsVoiceUnlocked(const Json::JsonObject& voice, const OwnedCharaCard* card);

// CharaCardDetailUserData: level against cap, experience, score, rank, use points, prop
// slots, the cap's unlock and the rows from the current level and rank on.
Json::JsonObject CharaCardUserInfo(const CardRecordSource& source, const Json::JsonObject& master,
                                   const std::string& charaCardId, const OwnedCharaCard& card,
                                   bool withStagemapBonuses);
// CharaCardDetailData: the master's record, with the user part when the card is owned.
Json::JsonObject CharaCardDetail(const CardRecordSource& source, const Json::JsonObject& master,
                                 const std::string& charaCardId, const OwnedCharaCard* card,
                                 const CharaCardDetailOptions& options);
// SceneCardDetailData likewise.
Json::JsonObject SceneCardDetail(const Json::JsonObject& master, const std::string& sceneCardId,
                                 const OwnedSceneCard* card);

}  // namespace localserver
