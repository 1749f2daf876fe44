#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What the collection keeps of a player, in `belongings.collection`: when each owned card was
// first seen owned (the time a card counts as got, so a card got after a collection was last
// shown is new there), when each collection and chapter was last shown with its new cards,
// and the chapter achievements received.
struct CollectionRecord {
    std::map<std::string, std::int64_t> cardsGotAt;
    std::map<std::string, std::int64_t> charaCollectionsShownAt;
    std::map<std::string, std::int64_t> chaptersShownAt;
    std::map<std::string, std::set<std::int64_t>> receivedRewards;  // chapter id to target counts

    // Gives every owned card not seen before the time `now`; true when one was new.
    bool NoteOwnedCards(const CardStore& store, std::int64_t now);
    // The card is owned and got after the time shown (or it was never shown).
    bool IsNewSince(const std::string& cardId, std::optional<std::int64_t> shownAt) const;
};

// A card detail's player part given the time the card was got ("registdt").
void PutGotTime(Json::JsonObject& detail, const CollectionRecord& record,
                const std::string& cardId);
// A chara card detail's player part given the time the card was got ("registered").
void PutCharaCardGotTime(Json::JsonObject& detail, const CollectionRecord& record,
                         const std::string& cardId);

CollectionRecord ReadCollectionRecord(const Player& player);
void WriteCollectionRecord(Player& player, const CollectionRecord& record);

// The chapters of cards.json's `sceneChapters` and the chara collections of
// `charaCollections`, in their `orderNum` order.
std::vector<const Json::JsonObject*> SceneChapters(const Fixtures& fixtures);
std::vector<const Json::JsonObject*> CharaCollections(const Fixtures& fixtures);
const Json::JsonObject* SceneChapter(const Fixtures& fixtures, std::string_view chapterId);
// The scene cards of a chapter, in their number order within it.
std::vector<std::string> ChapterSceneCardIds(const Fixtures& fixtures, std::string_view chapterId);
std::size_t OwnedSceneCardCount(const Fixtures& fixtures, const CardStore& store,
                                std::string_view chapterId);
// The achievements the player may receive now, over every chapter.
std::int64_t ReceivableRewardCount(const Fixtures& fixtures, const CardStore& store,
                                   const CollectionRecord& record);

// Unix milliseconds as the answers' date text; null for none.
Json::JsonValue DateOrNull(std::optional<std::int64_t> milliseconds);

}  // namespace localserver
