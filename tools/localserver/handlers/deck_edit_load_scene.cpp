// "deckEdit/loadScene": the deck edit's opening data, from the player's card store: the five
// decks and the default, the scene-card slots, prop holdings and function locks, every owned
// chara card and scene card with the player's part, and the growth items held.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"

namespace localserver {
namespace {

Json::JsonObject SceneCardSlot(std::int64_t slotNo, const std::string& state) {
    Json::JsonObject text;
    Put(text, "formatId", Text("deck_edit_scene_card_slot_unlock"));
    Put(text, "arg", Text(std::to_string(slotNo * 5)));
    Json::JsonObject slot;
    Put(slot, "slotNo", Integer(slotNo));
    Put(slot, "state", Text(state));
    Put(slot, "unlockConditionText", Object(std::move(text)));
    return slot;
}

Json::JsonObject User(const CardStore& store) {
    Json::JsonObject funcStatus;
    for (const auto& [func, state] : store.funcLocks) {
        Json::JsonObject status;
        Put(status, "isUnlocked", Flag(state == "unlocked"));
        Put(status, "unlockConditionText", Text(state == "unlocked" ? "" : "ランク2で解放"));
        Put(funcStatus, func, Object(std::move(status)));
    }
    std::int64_t held = 0;
    for (const auto& [id, count] : store.props) {
        held += count;
    }
    Json::JsonObject props;
    Put(props, "propQty", Integer(held));
    Put(props, "propQtyLimit", Integer(store.propQtyLimit));
    Put(props, "funcStatus", Object(std::move(funcStatus)));
    Json::JsonObject user;
    Put(user, "defaultDeckNo", Integer(store.defaultDeckNo));
    Put(user, "sceneCardSlotData1", Object(SceneCardSlot(1, store.sceneCardSlots[0])));
    Put(user, "sceneCardSlotData2", Object(SceneCardSlot(2, store.sceneCardSlots[1])));
    Put(user, "propUserData", Object(std::move(props)));
    return user;
}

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
    Json::JsonArray decks;
    for (std::size_t i = 0; i < store.decks.size(); ++i) {
        const StoredDeck& deck = store.decks[i];
        Json::JsonObject entry;
        Put(entry, "deckNo", Integer(static_cast<std::int64_t>(i) + 1));
        Put(entry, "deckName", Text(deck.name));
        Put(entry, "charaCardId", Text(deck.charaCardId));
        Put(entry, "sceneCardId1", Text(deck.sceneCardId1));
        Put(entry, "sceneCardId2", Text(deck.sceneCardId2));
        decks.push_back(Object(std::move(entry)));
    }
    Json::JsonObject charaCards;
    for (const auto& [id, card] : store.charaCards) {
        if (const Json::JsonObject* master = CharaCardMaster(call.fixtures, id)) {
            Put(charaCards, id,
                Object(CharaCardDetail(*master, id, &card, {.stagemapBonuses = true})));
        }
    }
    Json::JsonObject sceneCards;
    for (const auto& [id, card] : store.sceneCards) {
        if (const Json::JsonObject* master = SceneCardMaster(call.fixtures, id)) {
            Put(sceneCards, id, Object(SceneCardDetail(*master, id, &card)));
        }
    }
    Json::JsonObject userData;
    Put(userData, "user", Object(User(store)));
    Put(userData, "decks", Json::JsonValue(std::move(decks)));
    Put(userData, "charaCards", Object(std::move(charaCards)));
    Put(userData, "sceneCards", Object(std::move(sceneCards)));
    for (const char* kind :
         {"charaCardLevelExpItems", "charaCardRankExpItems", "sceneCardRankExpItems"}) {
        Put(userData, kind, Object(GrowthItems(call.fixtures, store, kind)));
    }
    Put(call.response, "userData", Object(std::move(userData)));
}

const RegisterHandler registered("deckEdit/loadScene", Session::Needed, &DeckEditLoadScene);

}  // namespace
}  // namespace localserver
