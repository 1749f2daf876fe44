// "collection/storeDisplayedCollectionIds": the collections and chapters the player was shown
// with their new cards, shown now on the server's clock. Only ids of the masters are taken: a
// list naming another changes nothing.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/collection_records.h"

namespace localserver {
namespace {

// The key is the id field of the given rows, which lets one check serve both chapters and
// collections. A row without that field matches no id.
bool IsKnown(const std::vector<const Json::JsonObject*>& rows, std::string_view key,
             const std::string& id) {
    return std::ranges::any_of(
        rows, [&](const Json::JsonObject* row) { return TextAt(*row, key) == id; });
}

// The texts of the list; none when it is missing or holds anything else.
std::optional<std::vector<std::string>> Ids(const Json::JsonObject& body, std::string_view key) {
    const Json::JsonArray* list = ArrayAt(body, key);
    if (list == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const Json::JsonValue& value : *list) {
        const std::string* id = value.As<std::string>();
        if (id == nullptr) {
            // One entry of another type rejects the whole list, so the caller never works with
            // part of it. An empty list is different: it gives an empty result, not none, and is
            // accepted.
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    return ids;
}

void StoreDisplayedCollectionIds(Call& call) {
    const auto chapterIds = Ids(call.body, "chapterIdList");
    const auto collectionIds = Ids(call.body, "charaCollectionIdList");
    const auto chapters = SceneChapters(call.fixtures);
    const auto collections = CharaCollections(call.fixtures);
    // Both lists must be present before they are dereferenced, which the order of the `||` terms
    // ensures. Everything is checked before the record is read, so one unknown id leaves all shown
    // times as they were. Empty lists pass, as there is nothing to look up.
    if (!chapterIds || !collectionIds ||
        !std::ranges::all_of(*chapterIds,
                             [&](const auto& id) { return IsKnown(chapters, "chapterId", id); }) ||
        !std::ranges::all_of(*collectionIds, [&](const auto& id) {
            return IsKnown(collections, "collectionId", id);
        })) {
        call.Fail("badRequest");
        return;
    }
    CollectionRecord record = ReadCollectionRecord(*call.player);
    Json::JsonArray chapterList;
    for (const std::string& id : *chapterIds) {
        // Sets or replaces the chapter's time; an id named twice just stores the same time again.
        // A card got at 900 stops being new once its chapter is shown at 1000, while one noted
        // later is new again.
        record.chaptersShownAt[id] = call.now;
        chapterList.push_back(Text(id));
    }
    Json::JsonArray collectionList;
    for (const std::string& id : *collectionIds) {
        record.charaCollectionsShownAt[id] = call.now;
        collectionList.push_back(Text(id));
    }
    // One write covers both lists, and the rest of the record, such as got times and received
    // rewards, goes back as it was read.
    WriteCollectionRecord(*call.player, record);
    Put(call.response, "chapterIdList", Json::JsonValue(std::move(chapterList)));
    Put(call.response, "charaCollectionIdList", Json::JsonValue(std::move(collectionList)));
    // The same time was stored for each id, so one date answers for both lists.
    Put(call.response, "lastDisplayedDate", DateOrNull(call.now));
}

const RegisterHandler collectionStoreDisplayedHandler("collection/storeDisplayedCollectionIds",
                                                      Session::Needed,
                                                      &StoreDisplayedCollectionIds);

}  // namespace
}  // namespace localserver
