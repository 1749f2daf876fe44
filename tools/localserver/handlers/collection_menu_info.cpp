// "collection/menuInfo": every chara collection of the masters with every card of it, the
// owned ones with the player's part and each voice's unlock decided from the player's card;
// a collection has new cards when one was got after it was last shown. The current card is
// the default deck's, whose entrance voice the scene plays.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/collection_records.h"

namespace localserver {
namespace {

// The chara card ids of a collection, in their order.
std::vector<std::string> CollectionCardIds(const Fixtures& fixtures,
                                           std::string_view collectionId) {
    std::vector<std::pair<std::int64_t, std::string>> ordered;
    if (const Json::JsonObject* masters = ObjectAt(fixtures.cards, "charaCards")) {
        for (const auto& [id, value] : masters->members) {
            const Json::JsonObject* master = value.As<Json::JsonObject>();
            const Json::JsonObject* info =
                master != nullptr ? ObjectAt(*master, "collectionInfo") : nullptr;
            const Json::JsonObject* card = master != nullptr ? ObjectAt(*master, "card") : nullptr;
            if (info != nullptr && TextAt(*info, "collectionId") == collectionId) {
                ordered.emplace_back(card != nullptr ? IntegerAt(*card, "orderNum").value_or(0) : 0,
                                     id);
            }
        }
    }
    // Only the order number is compared and the sort is stable, so cards with equal numbers keep
    // the order the masters list them in. Numbers 2, 1, 1 for cards a, b, c give b, c, a; a card
    // without a number counts as 0 and comes before the positive ones.
    std::ranges::stable_sort(ordered, {}, &std::pair<std::int64_t, std::string>::first);
    std::vector<std::string> ids;
    for (auto& [order, id] : ordered) {
        ids.push_back(std::move(id));
    }
    return ids;
}

// Builds one collection's entry from the masters, the card store and the record, changing none of
// them. It relies on the got times already being noted: an owned card without one would not count
// as new.
Json::JsonObject CollectionJson(const Call& call, const Json::JsonObject& collection,
                                const CardStore& store, const CollectionRecord& record) {
    const std::string collectionId = TextAt(collection, "collectionId").value_or("");
    const auto shown = record.charaCollectionsShownAt.find(collectionId);
    // An absent time is kept apart from a time of 0. It means the collection was never shown,
    // which makes each owned card with a got time new and sends a null date.
    const std::optional<std::int64_t> shownAt =
        shown != record.charaCollectionsShownAt.end() ? std::optional(shown->second) : std::nullopt;
    Json::JsonArray cards;
    bool hasNew = false;
    for (const std::string& id : CollectionCardIds(call.fixtures, collectionId)) {
        const auto owned = store.charaCards.find(id);
        // The pointer stays null for a card the player does not own; the card is still listed,
        // built from its master alone.
        const OwnedCharaCard* card = owned != store.charaCards.end() ? &owned->second : nullptr;
        Json::JsonObject detail =
            CharaCardDetail({call.fixtures, store}, *CharaCardMaster(call.fixtures, id), id, card,
                            {.collectionProfile = true, .collectionVoice = true});
        // The got time goes into the player's part of the finished detail, so this has to follow
        // CharaCardDetail. One new card is enough for the flag: shown at 1000 with cards got at
        // 900 and 1200, the second sets it.
        if (card != nullptr) {
            PutCharaCardGotTime(detail, record, id);
            hasNew |= record.IsNewSince(id, shownAt);
        }
        cards.push_back(Object(std::move(detail)));
    }
    Json::JsonObject answer;
    Put(answer, "collectionId", Text(collectionId));
    Put(answer, "nameMsgId", Text(TextAt(collection, "nameMsgId").value_or("")));
    Put(answer, "orderNum", Integer(IntegerAt(collection, "orderNum").value_or(0)));
    Put(answer, "lastDisplayedDate", DateOrNull(shownAt));
    Put(answer, "hasNewCharaCard", Flag(hasNew));
    Put(answer, "charaCardList", Json::JsonValue(std::move(cards)));
    return answer;
}

// Got times are noted before any collection is built, so a card seen owned for the first time here
// is already new in this answer. The record is written back only when a time was added. The shown
// times are left alone, so asking for the menu again does not clear the new marks.
void CollectionMenuInfo(Call& call) {
    Player& player = *call.player;
    const CardStore store = ReadCardStore(player, call.fixtures);
    CollectionRecord record = ReadCollectionRecord(player);
    if (record.NoteOwnedCards(store, call.now)) {
        WriteCollectionRecord(player, record);
    }
    Json::JsonArray collections;
    for (const Json::JsonObject* collection : CharaCollections(call.fixtures)) {
        collections.push_back(Object(CollectionJson(call, *collection, store, record)));
    }
    // Without a playable default deck the current card is sent as an empty text and the request
    // still succeeds.
    const StoredDeck* deck = store.PlayableDeck(store.defaultDeckNo);
    Put(call.response, "charaCollectionList", Json::JsonValue(std::move(collections)));
    Put(call.response, "currentCharaCardId", Text(deck != nullptr ? deck->charaCardId : ""));
    // This number concerns the scene chapters' achievements, not the chara collections listed
    // above; it uses the same store and record snapshot.
    Put(call.response, "rewardNum", Integer(ReceivableRewardCount(call.fixtures, store, record)));
}

const RegisterHandler collectionMenuInfoHandler("collection/menuInfo", Session::Needed,
                                                &CollectionMenuInfo);

}  // namespace
}  // namespace localserver
