// "collection/sceneCardList": every chapter of the masters with all its scene cards (the owned
// ones with the player's part and the time they were got), the owned and total counts, the
// achievements with what was received, when the chapter was last shown and whether a card was
// got since.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/collection_records.h"

namespace localserver {
namespace {

// Builds one chapter's entry without changing the record, so the shown time it reports is the one
// from before this request. Got times must have been noted already for the new flag to be right.
Json::JsonObject ChapterJson(const Call& call, const Json::JsonObject& chapter,
                             const CardStore& store, const CollectionRecord& record) {
    const std::string chapterId = TextAt(chapter, "chapterId").value_or("");
    const auto shown = record.chaptersShownAt.find(chapterId);
    // No entry means the chapter was never shown: the date is sent as null, and each owned card
    // with a got time counts as new.
    const std::optional<std::int64_t> shownAt =
        shown != record.chaptersShownAt.end() ? std::optional(shown->second) : std::nullopt;
    Json::JsonArray cards;
    std::int64_t owned = 0;
    bool hasNew = false;
    // The ids are kept in a variable because their number is also the chapter's total, so the
    // total always matches the list sent.
    const std::vector<std::string> ids = ChapterSceneCardIds(call.fixtures, chapterId);
    for (const std::string& id : ids) {
        const auto held = store.sceneCards.find(id);
        const OwnedSceneCard* card = held != store.sceneCards.end() ? &held->second : nullptr;
        Json::JsonObject detail = SceneCardDetail(*SceneCardMaster(call.fixtures, id), id, card);
        // Only owned cards get a time, can be new and are counted. With three cards in the chapter
        // and two held, the answer lists three, with 2 owned of 3.
        if (card != nullptr) {
            PutGotTime(detail, record, id);
            hasNew |= record.IsNewSince(id, shownAt);
            ++owned;
        }
        cards.push_back(Object(std::move(detail)));
    }
    const auto received = record.receivedRewards.find(chapterId);
    Json::JsonArray rewards;
    // All achievements are listed, reached or not; the client gets the owned count and each target
    // side by side. Entries that are not objects are left out.
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(chapter, "rewards"))) {
        const Json::JsonObject* reward = value.As<Json::JsonObject>();
        if (reward == nullptr) {
            continue;
        }
        const std::int64_t target = IntegerAt(*reward, "targetNum").value_or(0);
        Json::JsonObject row;
        Put(row, "targetNum", Integer(target));
        const Json::JsonObject* item = ObjectAt(*reward, "rewardData");
        // An achievement without reward data keeps its row, with a null in place of the reward.
        Put(row, "rewardData", item != nullptr ? Object(*item) : Null());
        // Received means recorded for this chapter and this target; owning enough cards does not
        // set the flag.
        Put(row, "isGotReward",
            Flag(received != record.receivedRewards.end() && received->second.contains(target)));
        rewards.push_back(Object(std::move(row)));
    }
    Json::JsonObject part;
    // These keys are copied under their own names, and a missing one is sent as an empty text so
    // that the part has all four.
    for (const char* key : {"partId", "chapterId", "partTitleMsgId", "chapterTitleMsgId"}) {
        Put(part, key, Text(TextAt(chapter, key).value_or("")));
    }
    Json::JsonObject answer;
    Put(answer, "seriesPartChapter", Object(std::move(part)));
    Put(answer, "sceneCardList", Json::JsonValue(std::move(cards)));
    Put(answer, "rewardList", Json::JsonValue(std::move(rewards)));
    Put(answer, "ownSceneCardNum", Integer(owned));
    Put(answer, "totalSceneCardNum", Integer(static_cast<std::int64_t>(ids.size())));
    Put(answer, "lastDisplayedDate", DateOrNull(shownAt));
    Put(answer, "hasNewSceneCard", Flag(hasNew));
    return answer;
}

void CollectionSceneCardList(Call& call) {
    Player& player = *call.player;
    const CardStore store = ReadCardStore(player, call.fixtures);
    CollectionRecord record = ReadCollectionRecord(player);
    // This must come before the chapters are built: a card noted now has a time for its detail and
    // can count as new at once. The record is written only if a time was added, so repeating the
    // request with the same cards leaves the player's data as it was.
    if (record.NoteOwnedCards(store, call.now)) {
        WriteCollectionRecord(player, record);
    }
    Json::JsonArray chapters;
    for (const Json::JsonObject* chapter : SceneChapters(call.fixtures)) {
        chapters.push_back(Object(ChapterJson(call, *chapter, store, record)));
    }
    Put(call.response, "sceneCollectionList", Json::JsonValue(std::move(chapters)));
}

const RegisterHandler collectionSceneCardListHandler("collection/sceneCardList", Session::Needed,
                                                     &CollectionSceneCardList);

}  // namespace
}  // namespace localserver
