// "deckEdit/loadScene": the deck edit's opening data, from the player's card store: the five
// decks and the default, the scene-card slots, prop holdings and function locks, every owned
// chara card and scene card with the player's part (a scene card with the time it was got), and
// the growth items held.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/collection_records.h"
#include "tools/localserver/handlers/deck_records.h"

namespace localserver {
namespace {

// The growth items of one kind the masters name, each with the count held.
Json::JsonObject GrowthItems(const Fixtures& fixtures, const CardStore& store,
                             std::string_view kind) {
    Json::JsonObject items;
    const Json::JsonObject* masters = ObjectAt(fixtures.cards, kind);
    if (masters == nullptr) {
        return items;
    }
    for (const auto& [id, value] : masters->members) {
        const Json::JsonObject* master = value.As<Json::JsonObject>();
        const Json::JsonObject* item = master != nullptr ? ObjectAt(*master, "item") : nullptr;
        if (item == nullptr) {
            continue;
        }
        const auto held = store.growthItems.find(id);
        Json::JsonObject record = *master;
        Json::JsonObject counted = *item;
        Put(counted, "qty", Integer(held != store.growthItems.end() ? held->second : 0));
        Put(record, "item", Object(std::move(counted)));
        Put(items, id, Object(std::move(record)));
    }
    return items;
}

void DeckEditLoadScene(Call& call) {
    const CardStore store = ReadCardStore(*call.player, call.fixtures);
    // A card counts as got when it was first seen owned, as in the collection.
    CollectionRecord record = ReadCollectionRecord(*call.player);
    if (record.NoteOwnedCards(store, call.now)) {
        WriteCollectionRecord(*call.player, record);
    }
    Json::JsonArray decks;
    for (std::int64_t deckNo = 1; deckNo <= kDeckCount; ++deckNo) {
        decks.push_back(Object(UserDeckRecord(store, deckNo)));
    }
    Json::JsonObject charaCards;
    for (const auto& [id, card] : store.charaCards) {
        if (const Json::JsonObject* master = CharaCardMaster(call.fixtures, id)) {
            Json::JsonObject detail = CharaCardDetail({call.fixtures, store}, *master, id, &card,
                                                      {.stagemapBonuses = true});
            PutCharaCardGotTime(detail, record, id);
            Put(charaCards, id, Object(std::move(detail)));
        }
    }
    Json::JsonObject sceneCards;
    for (const auto& [id, card] : store.sceneCards) {
        if (const Json::JsonObject* master = SceneCardMaster(call.fixtures, id)) {
            Json::JsonObject detail = SceneCardDetail(*master, id, &card);
            PutGotTime(detail, record, id);
            Put(sceneCards, id, Object(std::move(detail)));
        }
    }
    Json::JsonObject userData;
    Put(userData, "user", Object(DeckUserRecord(store)));
    Put(userData, "decks", Json::JsonValue(std::move(decks)));
    Put(userData, "charaCards", Object(std::move(charaCards)));
    Put(userData, "sceneCards", Object(std::move(sceneCards)));
    for (const char* kind :
         {"charaCardLevelExpItems", "charaCardRankExpItems", "sceneCardRankExpItems"}) {
        Put(userData, kind, Object(GrowthItems(call.fixtures, store, kind)));
    }
    Put(call.response, "userData", Object(std::move(userData)));
}

const RegisterHandler deckEditLoadSceneHandler("deckEdit/loadScene", Session::Needed,
                                               &DeckEditLoadScene);

}  // namespace
}  // namespace localserver
