/*
 * Turns decks of the card store into the JSON the client reads, in three forms: the stage info
 * entry, the main member and scene cards of a start answer, and the deck edit records. The two
 * forms for play join the stored card ids with the card masters through ReadDeckCard, so score,
 * rank and frame come out the same in both. The deck edit records need no masters and pass the
 * stored ids on. The store is only read here. A deckNo counts from 1, and its range must be
 * settled before the call.
 */
#include "tools/localserver/handlers/deck_records.h"

#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/prop_records.h"

namespace localserver {
namespace {

// The defaults are what a deck shows when its chara card cannot be read: no master, rank 1 and the
// lowest frame.
struct DeckCard {
    const Json::JsonObject* master = nullptr;
    CharaCardLevel level;
    std::int64_t rank = 1;
    std::string frame = "rank_low";
};

// A card counts only when it has both a master and an entry among the owned cards. Otherwise the
// result keeps its defaults and a null master, so callers need to test nothing but `master`.
DeckCard ReadDeckCard(const Fixtures& fixtures, const CardStore& store, const std::string& id) {
    DeckCard read;
    read.master = CharaCardMaster(fixtures, id);
    const auto owned = store.charaCards.find(id);
    if (read.master == nullptr || owned == store.charaCards.end()) {
        // The master may have been found for a card the player does not own, so it is cleared to
        // keep null as the one sign of an unreadable card.
        read.master = nullptr;
        return read;
    }
    read.level = ReadCharaCardLevel(*read.master, owned->second);
    read.rank = owned->second.rank;
    // The frame belongs to the rank's row in the master; without that row, or without a grade in
    // it, "rank_low" stays.
    if (const Json::JsonObject* rank = RankRow(*read.master, read.rank)) {
        read.frame = TextAt(*rank, "frameGrade").value_or(read.frame);
    }
    return read;
}

// Reads from the master's nested "card" object; a missing object or key both give empty text.
std::string CardText(const Json::JsonObject& master, std::string_view key) {
    const Json::JsonObject* identity = ObjectAt(master, "card");
    return identity != nullptr ? TextAt(*identity, key).value_or("") : "";
}

// Works from the master alone, as the list shows no rank. An empty slot, an unknown id or a master
// without its "card" object gives null.
Json::JsonValue StageInfoSceneCard(const Fixtures& fixtures, const std::string& id) {
    const Json::JsonObject* master = id.empty() ? nullptr : SceneCardMaster(fixtures, id);
    const Json::JsonObject* identity = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    if (identity == nullptr) {
        return Null();
    }
    Json::JsonObject card;
    Put(card, "sceneCardId", Text(id));
    Put(card, "rarity", Integer(IntegerAt(*identity, "rarity").value_or(1)));
    Put(card, "isStagemapBonus", Flag(false));
    return Object(std::move(card));
}

// Needs the owned entry besides the master, because the rank sent is the player's own. If either
// is missing, the slot plays as null.
Json::JsonValue PlaySceneCard(const Fixtures& fixtures, const CardStore& store,
                              const std::string& id) {
    const Json::JsonObject* master = id.empty() ? nullptr : SceneCardMaster(fixtures, id);
    const Json::JsonObject* identity = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    const auto owned = store.sceneCards.find(id);
    if (identity == nullptr || owned == store.sceneCards.end()) {
        return Null();
    }
    Json::JsonObject card;
    Put(card, "sceneCardId", Text(id));
    Put(card, "rarity", Integer(IntegerAt(*identity, "rarity").value_or(1)));
    Put(card, "nameMsgId", Text(TextAt(*identity, "sceneCardNameMsgId").value_or("")));
    Put(card, "rank", Integer(owned->second.rank));
    // The skill data is copied whole from the master; a master without it yields an empty object,
    // not null.
    const Json::JsonValue* skill = master->Find("skillData");
    Put(card, "skillData", skill != nullptr ? *skill : Object({}));
    return Object(std::move(card));
}

// The unlock level travels as the text argument of a message format, so level 20 is sent as "20".
// The state is passed on as stored.
Json::JsonObject SceneCardSlot(std::int64_t slotNo, const std::string& state,
                               std::int64_t unlockLevel) {
    Json::JsonObject text;
    Put(text, "formatId", Text("deck_edit_scene_card_slot_unlock"));
    Put(text, "arg", Text(std::to_string(unlockLevel)));
    Json::JsonObject slot;
    Put(slot, "slotNo", Integer(slotNo));
    Put(slot, "state", Text(state));
    Put(slot, "unlockConditionText", Object(std::move(text)));
    return slot;
}

}  // namespace

Json::JsonObject StageInfoDeck(const Fixtures& fixtures, const CardStore& store,
                               std::int64_t deckNo) {
    // Decks are numbered from 1 but stored from 0: deck 1 is decks[0].
    const StoredDeck& deck = store.decks[static_cast<std::size_t>(deckNo - 1)];
    const DeckCard card = ReadDeckCard(fixtures, store, deck.charaCardId);
    Json::JsonObject chara;
    Put(chara, "charaCardId", Text(deck.charaCardId));
    Put(chara, "frameType", Text(card.frame));
    Put(chara, "score", Integer(card.level.score));
    Put(chara, "bgColorCode",
        Text(card.master != nullptr ? CardText(*card.master, "bgColorCode") : ""));
    Put(chara, "isBonusChara", Flag(false));
    const auto owned = store.charaCards.find(deck.charaCardId);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string key = "prop" + std::to_string(i + 1);
        // A card that is not owned and a prop id the store does not hold both end at props.end(),
        // so the single test below covers both cases.
        const auto prop = owned != store.charaCards.end() ? store.props.find(owned->second.props[i])
                                                          : store.props.end();
        std::optional<Json::JsonObject> detail;
        if (prop != store.props.end()) {
            detail = PropDetail(fixtures, prop->first, prop->second);
        }
        Json::JsonObject shown;
        if (detail) {
            Put(shown, "propKind", Text(TextAt(*detail, "propKind").value_or("")));
            Put(shown, "frameGrade", Text(TextAt(*detail, "frameGrade").value_or("rank_low")));
        }
        // The key is written even without a prop, as null, so prop1 to prop3 are present in each
        // entry.
        Put(chara, key, detail ? Object(std::move(shown)) : Null());
    }
    // The second prop slot opens at rank 2 and the third at rank 3. At rank 2 the flags are true
    // and false; an unreadable card has rank 1, which leaves both false.
    Put(chara, "isUnlockedProp2", Flag(card.rank >= 2));
    Put(chara, "isUnlockedProp3", Flag(card.rank >= 3));
    Json::JsonObject entry;
    Put(entry, "deckNo", Integer(deckNo));
    Put(entry, "deckName", Text(deck.name));
    Put(entry, "characterData", Object(std::move(chara)));
    Put(entry, "sceneCardData1", StageInfoSceneCard(fixtures, deck.sceneCardId1));
    Put(entry, "sceneCardData2", StageInfoSceneCard(fixtures, deck.sceneCardId2));
    return entry;
}

// Edits the answer in place. The member list and both scene cards are written in any case, while
// the main skill and its requirement are changed only if the answer already has them.
void PutDeckIntoStartAnswer(Json::JsonObject& answer, const Fixtures& fixtures,
                            const CardStore& store, const StoredDeck& deck) {
    const DeckCard card = ReadDeckCard(fixtures, store, deck.charaCardId);
    Json::JsonObject main;
    Put(main, "fuboId", Text(deck.charaCardId));
    Put(main, "score", Integer(card.level.score));
    Put(main, "skillRank", Integer(card.rank));
    Put(main, "frameType", Text(card.frame));
    const Json::JsonArray* fubos = ArrayAt(answer, "fuboList");
    const Json::JsonObject* first =
        fubos != nullptr && !fubos->empty() ? fubos->front().As<Json::JsonObject>() : nullptr;
    // `fubos` and `first` point into the answer, so the id is copied out, and the other members
    // are collected, before the new list is put over the old one. The score map below still needs
    // this id.
    const std::string replaced = first != nullptr ? TextAt(*first, "fuboId").value_or("") : "";
    // With a fixture list of A, B, C and a deck card D, the result is D, B, C. An empty or missing
    // list becomes just D.
    Json::JsonArray members{Object(std::move(main))};
    // The stage's other characters stay; the fixture's first stands for the deck's card.
    for (std::size_t i = 1; fubos != nullptr && i < fubos->size(); ++i) {
        members.push_back((*fubos)[i]);
    }
    Put(answer, "fuboList", Json::JsonValue(std::move(members)));
    if (const Json::JsonObject* skill = ObjectAt(answer, "mainFuboSkill")) {
        Json::JsonObject changed = *skill;
        Put(changed, "charaCardId", Text(deck.charaCardId));
        Put(changed, "cardRank", Integer(card.rank));
        Put(answer, "mainFuboSkill", Object(std::move(changed)));
    }
    // The main skill's requirement follows its card.
    if (const Json::JsonObject* require = ObjectAt(answer, "skillRequireData")) {
        Json::JsonObject changed = *require;
        if (const Json::JsonObject* scores = ObjectAt(*require, "scoreMap")) {
            // The score under the replaced card's id moves to the deck's card with its value
            // unchanged: {A: 10, B: 20} with A replaced by D becomes {D: 10, B: 20}.
            Json::JsonObject rekeyed;
            for (const auto& [id, value] : scores->members) {
                Put(rekeyed, id == replaced ? deck.charaCardId : id, value);
            }
            Put(changed, "scoreMap", Object(std::move(rekeyed)));
        }
        Put(answer, "skillRequireData", Object(std::move(changed)));
    }
    // A locked slot holds no card (the store empties it as it is read), so it plays none.
    Put(answer, "sceneCardData1", PlaySceneCard(fixtures, store, deck.sceneCardId1));
    Put(answer, "sceneCardData2", PlaySceneCard(fixtures, store, deck.sceneCardId2));
}

// An empty scene-card slot goes out here as its stored empty id, where the records for play give
// null.
Json::JsonObject UserDeckRecord(const CardStore& store, std::int64_t deckNo) {
    const StoredDeck& deck = store.decks[static_cast<std::size_t>(deckNo - 1)];
    Json::JsonObject entry;
    Put(entry, "deckNo", Integer(deckNo));
    Put(entry, "deckName", Text(deck.name));
    Put(entry, "charaCardId", Text(deck.charaCardId));
    Put(entry, "sceneCardId1", Text(deck.sceneCardId1));
    Put(entry, "sceneCardId2", Text(deck.sceneCardId2));
    return entry;
}

// State and unlock level of a slot share one index, a step below the slot number sent: slot 1
// reads index 0 of both arrays.
Json::JsonObject DeckUserRecord(const CardStore& store) {
    Json::JsonObject user;
    Put(user, "defaultDeckNo", Integer(store.defaultDeckNo));
    Put(user, "sceneCardSlotData1",
        Object(SceneCardSlot(1, store.sceneCardSlots[0], store.sceneCardSlotLevels[0])));
    Put(user, "sceneCardSlotData2",
        Object(SceneCardSlot(2, store.sceneCardSlots[1], store.sceneCardSlotLevels[1])));
    Put(user, "propUserData", Object(PropUserRecord(store)));
    return user;
}

}  // namespace localserver
