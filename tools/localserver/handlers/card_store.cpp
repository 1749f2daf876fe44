/*
 * Loads a player's card store from the JSON in their belongings and writes it back. Reading has
 * two paths: with no stored object a store is seeded from the fixtures, otherwise each part is
 * parsed with a fallback for missing or mistyped values. Both paths end with the same three steps
 * in the same order: empty the locked scene slots, open what the player's level allows, fold in
 * the gacha shelf. The result is a working copy, so changes to it, seeding included, last only
 * once WriteCardStore has put the whole store back.
 */
#include "tools/localserver/handlers/card_store.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/gacha_card_grant.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// ReadCardStore seeds a store whenever belongings holds no object under this key, so renaming it
// would make players with a saved store start again from the seed.
constexpr const char* kStoreKey = "cardStore";
// What the party fixture kept per card before the store.
constexpr std::array<const char*, 3> kFormerKeys = {"charaCardExp", "charaCardCapRaises",
                                                    "charaCardUsePoints"};

std::int64_t Number(const Json::JsonObject& object, std::string_view key, std::int64_t fallback) {
    return IntegerAt(object, key).value_or(fallback);
}

// A missing value and one that is not a boolean both count as false.
bool FlagAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    return value != nullptr && value->As<bool>() != nullptr && *value->As<bool>();
}

// Entries whose value is not an integer are dropped, and no object gives an empty map. Zero and
// negative counts pass through as they are.
std::map<std::string, std::int64_t> Counts(const Json::JsonObject* object) {
    std::map<std::string, std::int64_t> counts;
    if (object == nullptr) {
        return counts;
    }
    for (const auto& [id, value] : object->members) {
        if (const std::int64_t* count = value.As<std::int64_t>()) {
            counts[id] = *count;
        }
    }
    return counts;
}

Json::JsonObject CountsJson(const std::map<std::string, std::int64_t>& counts) {
    Json::JsonObject object;
    for (const auto& [id, count] : counts) {
        Put(object, id, Integer(count));
    }
    return object;
}

// Builds the store in memory only. Until a caller saves it, each read of the same player seeds it
// afresh from the current fixtures.
CardStore SeededStore(const Player& player, const Fixtures& fixtures) {
    CardStore store;
    const Json::JsonArray* names = ArrayAt(fixtures.cards, "deckNames");
    for (std::size_t i = 0; i < store.decks.size(); ++i) {
        const std::string* name =
            names != nullptr && i < names->size() ? (*names)[i].As<std::string>() : nullptr;
        // Names are matched by position, so with two names in the fixture the third deck (i = 2)
        // becomes "デッキ3".
        store.decks[i].name = name != nullptr ? *name : "デッキ" + std::to_string(i + 1);
    }
    const Json::JsonArray* slots = ArrayAt(fixtures.cards, "sceneCardSlots");
    for (std::size_t i = 0; i < store.sceneCardSlots.size(); ++i) {
        const std::string* state =
            slots != nullptr && i < slots->size() ? (*slots)[i].As<std::string>() : nullptr;
        // A slot the fixture does not describe starts locked; OpenSceneCardSlotsByLevel may still
        // open it in the same read.
        store.sceneCardSlots[i] = state != nullptr ? *state : "locked";
    }
    store.propQtyLimit = Number(fixtures.cards, "propQtyLimit", 0);
    // Until the player reaches the fixture's level for it, equipping shows its condition.
    store.funcLocks = {{"equip", "locked"}, {"enhance", "unlocked"}};

    store.growthItems = Counts(ObjectAt(fixtures.cards, "starterGrowthItems"));
    const Json::JsonArray* starterProps = ArrayAt(fixtures.cards, "starterPropIds");
    // RowsOf turns a missing list into no rows, so the loop needs no null check. An id listed
    // twice gives two props, each with its own seq.
    for (const Json::JsonValue& id : RowsOf(starterProps)) {
        if (const std::string* propId = id.As<std::string>()) {
            store.AddProp(*propId);
        }
    }

    const std::string starter = TextAt(fixtures.cards, "starterCardId").value_or("");
    if (starter.empty()) {
        return store;
    }
    // The former numbers were kept under another card's id, so they are looked up by that id and
    // stored on the starter card.
    const std::string former = TextAt(fixtures.cards, "formerPartyCardId").value_or("");
    // The subscript creates the card with its defaults, rank 1 and empty prop slots. The reference
    // stays valid because a std::map does not move its elements.
    OwnedCharaCard& card = store.charaCards[starter];
    card.exp = StoredNumber(player, kFormerKeys[0], former, 0);
    card.capRaises = StoredNumber(player, kFormerKeys[1], former, 0);
    card.usePoint = StoredNumber(player, kFormerKeys[2], former, 0);
    store.decks[0].charaCardId = starter;
    // The starter deck's scene cards, one a slot; a slot still locked is emptied on the read.
    const Json::JsonArray* scenes = ArrayAt(fixtures.cards, "starterSceneCardIds");
    // A deck has two scene-card fields, so entries after the second are ignored: they are neither
    // slotted nor owned.
    for (std::size_t i = 0; scenes != nullptr && i < scenes->size() && i < 2; ++i) {
        if (const std::string* id = (*scenes)[i].As<std::string>()) {
            // The bare subscript is what grants the card: it inserts a default entry under the id.
            store.sceneCards[*id];
            (i == 0 ? store.decks[0].sceneCardId1 : store.decks[0].sceneCardId2) = *id;
        }
    }
    return store;
}

// ReadCard and CardJson must use the same keys. A field added to only one of them would fall back
// to its default after a save and a read.
OwnedCard ReadCard(const Json::JsonObject& object) {
    OwnedCard card;
    card.rank = Number(object, "rank", 1);
    card.rankExp = Number(object, "rankExp", 0);
    card.usePoint = Number(object, "usePoint", 0);
    card.isFavorite = FlagAt(object, "isFavorite");
    return card;
}

Json::JsonObject CardJson(const OwnedCard& card) {
    Json::JsonObject object;
    Put(object, "rank", Integer(card.rank));
    Put(object, "rankExp", Integer(card.rankExp));
    Put(object, "usePoint", Integer(card.usePoint));
    Put(object, "isFavorite", Flag(card.isFavorite));
    return object;
}

OwnedCharaCard ReadCharaCard(const Json::JsonObject& object) {
    OwnedCharaCard card;
    // Assigns only the shared base part, so the fields a chara card adds keep their defaults until
    // they are read below.
    static_cast<OwnedCard&>(card) = ReadCard(object);
    card.exp = Number(object, "exp", 0);
    card.capRaises = Number(object, "capRaises", 0);
    const Json::JsonArray* props = ArrayAt(object, "props");
    for (std::size_t i = 0; props != nullptr && i < props->size() && i < card.props.size(); ++i) {
        const std::int64_t* seq = (*props)[i].As<std::int64_t>();
        // Anything but a positive integer means an empty slot: [4, null, 0] reads as 4, kNoProp,
        // kNoProp.
        card.props[i] = seq != nullptr && *seq > 0 ? *seq : kNoProp;
    }
    return card;
}

Json::JsonObject CharaCardJson(const OwnedCharaCard& card) {
    Json::JsonObject object = CardJson(card);
    Put(object, "exp", Integer(card.exp));
    Put(object, "capRaises", Integer(card.capRaises));
    Json::JsonArray props;
    for (const std::int64_t seq : card.props) {
        // An empty slot is written as null instead of being left out, so the seqs after it keep
        // their slot positions.
        props.push_back(seq == kNoProp ? Null() : Integer(seq));
    }
    Put(object, "props", Json::JsonValue(std::move(props)));
    return object;
}

// Props by seq; a store kept before props had seqs counted them by id, and each counted one
// becomes a prop of its own.
void ReadProps(const Json::JsonObject* stored, CardStore& store) {
    if (stored == nullptr) {
        return;
    }
    // Counted props wait here until all the seqs are read. Adding them at once could hand out a
    // seq that a later member already holds.
    std::vector<std::pair<std::string, std::int64_t>> counted;
    for (const auto& [key, value] : stored->members) {
        if (const std::int64_t* count = value.As<std::int64_t>()) {
            counted.emplace_back(key, *count);
            continue;
        }
        const Json::JsonObject* prop = value.As<Json::JsonObject>();
        std::int64_t seq = 0;
        const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), seq);
        // The whole key must be a positive number: "12x" stops the parse early and is skipped, as
        // is a key that is not a number or a value that is not an object.
        if (prop == nullptr || failure != std::errc() || end != key.data() + key.size() ||
            seq <= 0) {
            continue;
        }
        store.props[seq] = {TextAt(*prop, "propId").value_or(""), Number(*prop, "exp", 0),
                            FlagAt(*prop, "isFavorite")};
        // Keeps the counter past the highest seq read. With props 3 and 6 stored it stands at 7,
        // so an id counted twice then becomes props 7 and 8.
        store.nextPropSeq = std::max(store.nextPropSeq, seq + 1);
    }
    for (const auto& [propId, count] : counted) {
        for (std::int64_t i = 0; i < count; ++i) {
            store.AddProp(propId);
        }
    }
}

}  // namespace

// The counter only moves forward here, so the seq of a removed prop is not handed out again. The
// new entry starts with no experience and is not a favorite.
std::int64_t CardStore::AddProp(const std::string& propId) {
    const std::int64_t seq = nextPropSeq++;
    props[seq].propId = propId;
    return seq;
}

// Pass the seq of a real prop: kNoProp would match the first card with an empty slot. The result
// points at a key of charaCards and is valid only while that card stays in this store.
const std::string* CardStore::CardEquipping(std::int64_t seq) const {
    for (const auto& [id, card] : charaCards) {
        if (std::find(card.props.begin(), card.props.end(), seq) != card.props.end()) {
            return &id;
        }
    }
    return nullptr;
}

// The range is checked before the number becomes an index, so deck 1 is decks[0] and 0 or 6 gives
// null. The pointer leads into this store and must not outlive it.
const StoredDeck* CardStore::PlayableDeck(std::int64_t deckNo) const {
    if (deckNo < 1 || deckNo > kDeckCount) {
        return nullptr;
    }
    const StoredDeck& deck = decks[static_cast<std::size_t>(deckNo - 1)];
    return charaCards.contains(deck.charaCardId) ? &deck : nullptr;
}

// A prop function opens once the player reaches its level; a level never closes one.
void OpenPropFuncsByLevel(const Player& player, const Fixtures& fixtures, CardStore& store) {
    const Json::JsonObject* levels = ObjectAt(fixtures.cards, "propFuncUnlockLevels");
    if (levels == nullptr) {
        return;
    }
    for (const auto& [func, value] : levels->members) {
        const std::int64_t* level = value.As<std::int64_t>();
        // Reaching the level exactly is enough. A function that funcLocks lacks is added here as
        // unlocked once its level is met; below that level the map is left alone.
        if (level != nullptr && player.level >= *level) {
            store.funcLocks[func] = "unlocked";
        }
    }
}

namespace {

// A locked scene-card slot opens at its level, and the player is told of it once
// ("just_unlocking" until the notice is acknowledged); a level never closes one.
void OpenSceneCardSlotsByLevel(const Player& player, const Fixtures& fixtures, CardStore& store) {
    const Json::JsonArray* levels = ArrayAt(fixtures.cards, "sceneCardSlotUnlockLevels");
    for (std::size_t i = 0; i < store.sceneCardSlots.size(); ++i) {
        const std::int64_t* level =
            levels != nullptr && i < levels->size() ? (*levels)[i].As<std::int64_t>() : nullptr;
        if (level == nullptr) {
            continue;
        }
        // Set for open slots too: the level is not saved with the store, so each read has to fill
        // it in again.
        store.sceneCardSlotLevels[i] = *level;
        // Only "locked" moves on. Without that test a slot whose notice was acknowledged would
        // return to "just_unlocking" on the next read.
        if (store.sceneCardSlots[i] == "locked" && player.level >= *level) {
            store.sceneCardSlots[i] = "just_unlocking";
        }
    }
}

void OpenCardStoreByLevel(const Player& player, const Fixtures& fixtures, CardStore& store) {
    OpenPropFuncsByLevel(player, fixtures, store);
    OpenSceneCardSlotsByLevel(player, fixtures, store);
}

// A locked scene-card slot holds no card in any deck. An earlier server seeded a new player's
// deck 1 with a card in locked slot 2; kept, it would be sent back with every change of slot 1
// and refused. The card stays owned.
void EmptyLockedSceneCardSlots(CardStore& store) {
    for (StoredDeck& deck : store.decks) {
        // Pairs each slot index with its deck field, so a slot added to sceneCardSlots needs an
        // entry here as well.
        std::string* slotted[] = {&deck.sceneCardId1, &deck.sceneCardId2};
        for (std::size_t i = 0; i < store.sceneCardSlots.size(); ++i) {
            if (store.sceneCardSlots[i] == "locked") {
                slotted[i]->clear();
            }
        }
    }
}

}  // namespace

CardStore ReadCardStore(const Player& player, const Fixtures& fixtures) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, kStoreKey);
    if (stored == nullptr) {
        CardStore store = SeededStore(player, fixtures);
        // Emptying comes before opening. A slot that is locked with a card in it and reaches its
        // level in this read therefore opens empty; in the reverse order it would keep the card.
        EmptyLockedSceneCardSlots(store);
        OpenCardStoreByLevel(player, fixtures, store);
        FoldGachaShelf(player, fixtures, store);
        return store;
    }
    CardStore store;
    if (const Json::JsonObject* cards = ObjectAt(*stored, "charaCards")) {
        for (const auto& [id, value] : cards->members) {
            if (const Json::JsonObject* card = value.As<Json::JsonObject>()) {
                store.charaCards[id] = ReadCharaCard(*card);
            }
        }
    }
    if (const Json::JsonObject* cards = ObjectAt(*stored, "sceneCards")) {
        for (const auto& [id, value] : cards->members) {
            if (const Json::JsonObject* card = value.As<Json::JsonObject>()) {
                store.sceneCards[id] = ReadCard(*card);
            }
        }
    }
    ReadProps(ObjectAt(*stored, "props"), store);
    // The larger value wins. A saved 9 with 6 as the highest seq left continues at 9, so 7 and 8
    // are not reused; without a saved counter the one from ReadProps stands.
    store.nextPropSeq = std::max(store.nextPropSeq, Number(*stored, "nextPropSeq", 1));
    store.growthItems = Counts(ObjectAt(*stored, "growthItems"));
    const Json::JsonArray* decks = ArrayAt(*stored, "decks");
    for (std::size_t i = 0; decks != nullptr && i < decks->size() && i < store.decks.size(); ++i) {
        if (const Json::JsonObject* deck = (*decks)[i].As<Json::JsonObject>()) {
            // Missing texts become empty, and unlike in the seeded store a missing deck name gets
            // no default.
            store.decks[i] = {TextAt(*deck, "deckName").value_or(""),
                              TextAt(*deck, "charaCardId").value_or(""),
                              TextAt(*deck, "sceneCardId1").value_or(""),
                              TextAt(*deck, "sceneCardId2").value_or("")};
        }
    }
    store.defaultDeckNo = Number(*stored, "defaultDeckNo", 1);
    const Json::JsonArray* slots = ArrayAt(*stored, "sceneCardSlots");
    for (std::size_t i = 0; i < store.sceneCardSlots.size(); ++i) {
        const std::string* state =
            slots != nullptr && i < slots->size() ? (*slots)[i].As<std::string>() : nullptr;
        // An earlier server wrote "unlocked", a name the client's records do not know.
        store.sceneCardSlots[i] = state == nullptr       ? "locked"
                                  : *state == "unlocked" ? "unlocked_notified"
                                                         : *state;
    }
    store.propQtyLimit = Number(*stored, "propQtyLimit", 0);
    if (const Json::JsonObject* locks = ObjectAt(*stored, "funcLocks")) {
        for (const auto& [func, value] : locks->members) {
            if (const std::string* state = value.As<std::string>()) {
                store.funcLocks[func] = *state;
            }
        }
    }
    EmptyLockedSceneCardSlots(store);
    OpenCardStoreByLevel(player, fixtures, store);
    FoldGachaShelf(player, fixtures, store);
    return store;
}

// Rebuilds the stored object from the store alone, so a key under it that this function does not
// write is lost on save.
void WriteCardStore(Player& player, const CardStore& store) {
    Json::JsonObject object;
    Json::JsonObject charaCards;
    for (const auto& [id, card] : store.charaCards) {
        Put(charaCards, id, Object(CharaCardJson(card)));
    }
    Put(object, "charaCards", Object(std::move(charaCards)));
    Json::JsonObject sceneCards;
    for (const auto& [id, card] : store.sceneCards) {
        Put(sceneCards, id, Object(CardJson(card)));
    }
    Put(object, "sceneCards", Object(std::move(sceneCards)));
    Json::JsonObject props;
    for (const auto& [seq, prop] : store.props) {
        Json::JsonObject entry;
        Put(entry, "propId", Text(prop.propId));
        Put(entry, "exp", Integer(prop.exp));
        Put(entry, "isFavorite", Flag(prop.isFavorite));
        // The seq becomes a decimal key, the form ReadProps parses back.
        Put(props, std::to_string(seq), Object(std::move(entry)));
    }
    Put(object, "props", Object(std::move(props)));
    Put(object, "nextPropSeq", Integer(store.nextPropSeq));
    Put(object, "growthItems", Object(CountsJson(store.growthItems)));
    Json::JsonArray decks;
    for (const StoredDeck& deck : store.decks) {
        Json::JsonObject entry;
        Put(entry, "deckName", Text(deck.name));
        Put(entry, "charaCardId", Text(deck.charaCardId));
        Put(entry, "sceneCardId1", Text(deck.sceneCardId1));
        Put(entry, "sceneCardId2", Text(deck.sceneCardId2));
        decks.push_back(Object(std::move(entry)));
    }
    Put(object, "decks", Json::JsonValue(std::move(decks)));
    Put(object, "defaultDeckNo", Integer(store.defaultDeckNo));
    Json::JsonArray slots;
    for (const std::string& state : store.sceneCardSlots) {
        slots.push_back(Text(state));
    }
    Put(object, "sceneCardSlots", Json::JsonValue(std::move(slots)));
    Put(object, "propQtyLimit", Integer(store.propQtyLimit));
    Json::JsonObject locks;
    for (const auto& [func, state] : store.funcLocks) {
        Put(locks, func, Text(state));
    }
    Put(object, "funcLocks", Object(std::move(locks)));
    Put(player.belongings, kStoreKey, Object(std::move(object)));
    // The party's numbers and the gacha's shelf now live in the store.
    std::erase_if(player.belongings.members, [](const auto& member) {
        // The shelf has to go once its cards are saved in the store, because ReadCardStore calls
        // FoldGachaShelf on every read and would meet it again.
        return member.first == kGachaShelfKey ||
               std::find(kFormerKeys.begin(), kFormerKeys.end(), member.first) != kFormerKeys.end();
    });
}

}  // namespace localserver
