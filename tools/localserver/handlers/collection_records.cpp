/*
 * Keeps the player's collection record, turning it into JSON under the player's belongings and
 * back, and answers the questions about chapters, cards and rewards that depend on it. The menu
 * and list handlers read the record, note the owned cards and write it back if that added a time,
 * and only then ask what is new. Chapter and collection rows come from the fixtures as pointers,
 * so they are valid only while the fixtures stay unchanged. Ownership itself is not kept here: it
 * is taken from the card store passed in.
 */
#include "tools/localserver/handlers/collection_records.h"

#include <algorithm>

#include "src/Common/Utility/DateTime.h"

namespace localserver {
namespace {

// Reading and writing share this key; with a different one, records already stored would read as
// empty.
constexpr const char* kRecordKey = "collection";

// A missing object gives an empty map, and a value that is not an integer is dropped, so its id
// reads as having no time.
std::map<std::string, std::int64_t> Times(const Json::JsonObject* object) {
    std::map<std::string, std::int64_t> times;
    if (object != nullptr) {
        for (const auto& [id, value] : object->members) {
            if (const std::int64_t* at = value.As<std::int64_t>()) {
                times[id] = *at;
            }
        }
    }
    return times;
}

Json::JsonValue TimesJson(const std::map<std::string, std::int64_t>& times) {
    Json::JsonObject object;
    for (const auto& [id, at] : times) {
        Put(object, id, Integer(at));
    }
    return Object(std::move(object));
}

// Entries that are not objects are left out, and rows without an order number sort as 0. The sort
// is stable, so rows with equal numbers keep their order in the fixtures.
std::vector<const Json::JsonObject*> OrderedRows(const Json::JsonArray* rows) {
    std::vector<const Json::JsonObject*> ordered;
    for (const Json::JsonValue& row : ItemsOf(rows)) {
        if (const Json::JsonObject* object = row.As<Json::JsonObject>()) {
            ordered.push_back(object);
        }
    }
    std::ranges::stable_sort(ordered, {}, [](const Json::JsonObject* row) {
        return IntegerAt(*row, "orderNum").value_or(0);
    });
    return ordered;
}

}  // namespace

// A time, once noted, is never moved: a card noted at 1000 keeps 1000 when this runs again at
// 2000, and only cards without an entry get 2000. Chara and scene cards share one map, keyed by
// card id. The result tells the caller whether the record needs writing.
bool CollectionRecord::NoteOwnedCards(const CardStore& store, std::int64_t now) {
    bool noted = false;
    for (const auto& [id, card] : store.charaCards) {
        // The insertion stands on the right of `|=`, so it runs for each card even after one was
        // new; a short-circuiting `||` would skip the rest.
        noted |= cardsGotAt.try_emplace(id, now).second;
    }
    for (const auto& [id, card] : store.sceneCards) {
        noted |= cardsGotAt.try_emplace(id, now).second;
    }
    return noted;
}

namespace {

// The time the card was got, or null, as `timeKey` of the detail's player part `userKey`.
void putGotTimeAs(Json::JsonObject& detail, const char* userKey, const char* timeKey,
                  const CollectionRecord& record, const std::string& cardId) {
    // A detail without the player's part is left as it is, so no time appears on a card shown
    // without an owner.
    const Json::JsonObject* held = ObjectAt(detail, userKey);
    if (held == nullptr) {
        return;
    }
    const auto got = record.cardsGotAt.find(cardId);
    // The part is only readable through the pointer, so a copy takes the time and is put back
    // under the same key.
    Json::JsonObject user = *held;
    Put(user, timeKey,
        DateOrNull(got != record.cardsGotAt.end() ? std::optional(got->second) : std::nullopt));
    Put(detail, userKey, Object(std::move(user)));
}

}  // namespace

void PutGotTime(Json::JsonObject& detail, const CollectionRecord& record,
                const std::string& cardId) {
    putGotTimeAs(detail, "userData", "registdt", record, cardId);
}

void PutCharaCardGotTime(Json::JsonObject& detail, const CollectionRecord& record,
                         const std::string& cardId) {
    putGotTimeAs(detail, "userInfo", "registered", record, cardId);
}

bool CollectionRecord::IsNewSince(const std::string& cardId,
                                  std::optional<std::int64_t> shownAt) const {
    // A card without a noted time is never new, even in a collection never shown. The comparison
    // is strict: shown at 500, a card got at 500 is not new and one got at 501 is.
    const auto got = cardsGotAt.find(cardId);
    return got != cardsGotAt.end() && (!shownAt || *shownAt < got->second);
}

// A player with nothing stored gets an empty record, so callers need no special first case.
CollectionRecord ReadCollectionRecord(const Player& player) {
    CollectionRecord record;
    const Json::JsonObject* stored = ObjectAt(player.belongings, kRecordKey);
    if (stored == nullptr) {
        return record;
    }
    record.cardsGotAt = Times(ObjectAt(*stored, "cardsGotAt"));
    record.charaCollectionsShownAt = Times(ObjectAt(*stored, "charaCollectionsShownAt"));
    record.chaptersShownAt = Times(ObjectAt(*stored, "chaptersShownAt"));
    if (const Json::JsonObject* received = ObjectAt(*stored, "receivedRewards")) {
        for (const auto& [chapterId, value] : received->members) {
            const Json::JsonArray* targets = value.As<Json::JsonArray>();
            for (const Json::JsonValue& target : ItemsOf(targets)) {
                // The chapter's set is created only when an integer is found, so an empty stored
                // list reads back as no entry.
                if (const std::int64_t* count = target.As<std::int64_t>()) {
                    record.receivedRewards[chapterId].insert(*count);
                }
            }
        }
    }
    return record;
}

// Builds the stored object anew from the record's four fields. Callers must therefore change a
// record obtained from ReadCollectionRecord; writing a fresh one would lose the other times and
// the received rewards, which could then be received again.
void WriteCollectionRecord(Player& player, const CollectionRecord& record) {
    Json::JsonObject stored;
    Put(stored, "cardsGotAt", TimesJson(record.cardsGotAt));
    Put(stored, "charaCollectionsShownAt", TimesJson(record.charaCollectionsShownAt));
    Put(stored, "chaptersShownAt", TimesJson(record.chaptersShownAt));
    Json::JsonObject received;
    for (const auto& [chapterId, targets] : record.receivedRewards) {
        Json::JsonArray list;
        // The targets come from a set, so the list is ascending and free of duplicates.
        for (const std::int64_t target : targets) {
            list.push_back(Integer(target));
        }
        Put(received, chapterId, Json::JsonValue(std::move(list)));
    }
    Put(stored, "receivedRewards", Object(std::move(received)));
    Put(player.belongings, kRecordKey, Object(std::move(stored)));
}

std::vector<const Json::JsonObject*> SceneChapters(const Fixtures& fixtures) {
    return OrderedRows(ArrayAt(fixtures.cards, "sceneChapters"));
}

std::vector<const Json::JsonObject*> CharaCollections(const Fixtures& fixtures) {
    return OrderedRows(ArrayAt(fixtures.cards, "charaCollections"));
}

const Json::JsonObject* SceneChapter(const Fixtures& fixtures, std::string_view chapterId) {
    for (const Json::JsonObject* chapter : SceneChapters(fixtures)) {
        if (TextAt(*chapter, "chapterId") == chapterId) {
            // The row belongs to the fixtures, not to the temporary list being walked, so the
            // pointer outlives this loop.
            return chapter;
        }
    }
    return nullptr;
}

std::vector<std::string> ChapterSceneCardIds(const Fixtures& fixtures, std::string_view chapterId) {
    std::vector<std::pair<std::int64_t, std::string>> numbered;
    if (const Json::JsonObject* masters = ObjectAt(fixtures.cards, "sceneCards")) {
        for (const auto& [id, value] : masters->members) {
            const Json::JsonObject* master = value.As<Json::JsonObject>();
            const Json::JsonObject* card = master != nullptr ? ObjectAt(*master, "card") : nullptr;
            if (card != nullptr && TextAt(*card, "chapterId") == chapterId) {
                numbered.emplace_back(IntegerAt(*card, "chapterSceneNum").value_or(0), id);
            }
        }
    }
    // Whole pairs are compared, so equal scene numbers fall back to the card id: (2, "a"), (1,
    // "c"), (1, "b") gives b, c, a.
    std::ranges::sort(numbered);
    std::vector<std::string> ids;
    for (auto& [number, id] : numbered) {
        ids.push_back(std::move(id));
    }
    return ids;
}

// Counts from the chapter's master cards, so an owned card that the masters do not place in this
// chapter adds nothing.
std::size_t OwnedSceneCardCount(const Fixtures& fixtures, const CardStore& store,
                                std::string_view chapterId) {
    return static_cast<std::size_t>(std::ranges::count_if(
        ChapterSceneCardIds(fixtures, chapterId),
        [&](const std::string& id) { return store.sceneCards.contains(id); }));
}

// With targets 3, 5 and 10, five cards owned and 3 already received, only 5 counts: 3 is taken and
// 10 is not reached. Nothing is marked as received here.
std::int64_t ReceivableRewardCount(const Fixtures& fixtures, const CardStore& store,
                                   const CollectionRecord& record) {
    std::int64_t count = 0;
    for (const Json::JsonObject* chapter : SceneChapters(fixtures)) {
        const std::string chapterId = TextAt(*chapter, "chapterId").value_or("");
        const auto owned =
            static_cast<std::int64_t>(OwnedSceneCardCount(fixtures, store, chapterId));
        const auto received = record.receivedRewards.find(chapterId);
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(*chapter, "rewards"))) {
            const Json::JsonObject* reward = value.As<Json::JsonObject>();
            const std::int64_t target =
                reward != nullptr ? IntegerAt(*reward, "targetNum").value_or(0) : 0;
            const bool taken =
                received != record.receivedRewards.end() && received->second.contains(target);
            count += reward != nullptr && owned >= target && !taken ? 1 : 0;
        }
    }
    return count;
}

Json::JsonValue DateOrNull(std::optional<std::int64_t> milliseconds) {
    if (!milliseconds) {
        return Null();
    }
    return Text(
        Zavel::Common::Utility::DateTime::FromUnixMilliseconds(*milliseconds).ToIsoString());
}

}  // namespace localserver
