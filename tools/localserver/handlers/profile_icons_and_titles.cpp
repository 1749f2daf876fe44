// "profile/profileIcon/*" and "profile/profileTitle/*": the icons and titles the player owns,
// with the masters their filters and names need, and the choice of one of them (or none, the
// empty id). An icon or title of a card counts as got when the card was.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/collection_records.h"
#include "tools/localserver/handlers/profile_records.h"

namespace localserver {
namespace {

// These names pick the fixture list both for showing rows and for checking ownership, so a list
// and its change call must use the same one.
constexpr const char* kIcons = "profileIcons";
constexpr const char* kTitles = "profileTitles";

Json::JsonArray OwnedRows(Call& call, const char* list) {
    const CardStore store = ReadCardStore(*call.player, call.fixtures);
    CollectionRecord record = ReadCollectionRecord(*call.player);
    // Must run before the loop, which looks up each card's date with at() and so needs an entry
    // for every card that has a row. The record is written back only when this returns true.
    if (record.NoteOwnedCards(store, call.now)) {
        WriteCollectionRecord(*call.player, record);
    }
    Json::JsonArray rows;
    for (const Json::JsonObject* owned : OwnedProfileRows(call.fixtures, list, store)) {
        // A copy, so the edits below stay out of the shared fixtures.
        Json::JsonObject row = *owned;
        if (const std::optional<std::string> cardId = TextAt(row, "cardId")) {
            Put(row, "registdt", DateOrNull(record.cardsGotAt.at(*cardId)));
            // `cardId` serves only to find the date and is not sent. The text found above is its
            // own copy, so it outlives the erased member.
            std::erase_if(row.members, [](const auto& member) { return member.first == "cardId"; });
        }
        rows.push_back(Object(std::move(row)));
    }
    return rows;
}

Json::JsonValue Characters(const Call& call) {
    const Json::JsonObject* missions = ObjectAt(call.fixtures.menu, "missions");
    // A missing `missions` or `characters` gives an empty list rather than null.
    const Json::JsonArray* characters =
        missions != nullptr ? ArrayAt(*missions, "characters") : nullptr;
    return characters != nullptr ? Json::JsonValue(*characters)
                                 : Json::JsonValue(Json::JsonArray{});
}

void ProfileIconList(Call& call) {
    Put(call.response, "profileIconList", Json::JsonValue(OwnedRows(call, kIcons)));
    Put(call.response, "charaMastList", Characters(call));
}

void ProfileTitleList(Call& call) {
    Put(call.response, "profileTitleList", Json::JsonValue(OwnedRows(call, kTitles)));
    Put(call.response, "charaMastList", Characters(call));
    Json::JsonArray parts;
    Json::JsonArray chapters;
    for (const Json::JsonObject* chapter : SceneChapters(call.fixtures)) {
        const std::string partId = TextAt(*chapter, "partId").value_or("");
        // Parts have no list of their own; they are gathered from the chapters, each added when
        // its first chapter is met. The dereference holds because `parts` contains only objects
        // pushed in this loop.
        const bool partListed = std::ranges::any_of(parts, [&](const Json::JsonValue& part) {
            return TextAt(*part.As<Json::JsonObject>(), "partId") == partId;
        });
        if (!partListed) {
            Json::JsonObject part;
            Put(part, "partId", Text(partId));
            Put(part, "partTitleMsgId", Text(TextAt(*chapter, "partTitleMsgId").value_or("")));
            // The size is read before the push, so numbering starts at 1: chapters of parts A, A,
            // B give A 1 and B 2. Chapters keep the `orderNum` of their fixture instead.
            Put(part, "orderNum", Integer(static_cast<std::int64_t>(parts.size()) + 1));
            parts.push_back(Object(std::move(part)));
        }
        Json::JsonObject row;
        Put(row, "chapterId", Text(TextAt(*chapter, "chapterId").value_or("")));
        Put(row, "partId", Text(partId));
        Put(row, "chapterTitleMsgId", Text(TextAt(*chapter, "chapterTitleMsgId").value_or("")));
        Put(row, "orderNum", Integer(IntegerAt(*chapter, "orderNum").value_or(0)));
        chapters.push_back(Object(std::move(row)));
    }
    Put(call.response, "partMastList", Json::JsonValue(std::move(parts)));
    Put(call.response, "chapterMastList", Json::JsonValue(std::move(chapters)));
}

// The empty id takes the choice away; any other must be owned.
void ChangeTo(Call& call, std::string ProfileChoices::*choice, const char* list,
              const char* idKey) {
    const std::optional<std::string> id = TextAt(call.body, idKey);
    // A missing id is an error, whereas an empty one is a valid request to clear the choice.
    if (!id) {
        call.Fail("badRequest");
        return;
    }
    // The empty id skips the ownership check, since no row needs to be owned for it.
    if (!id->empty() && !OwnsProfileRow(call.fixtures, list, idKey,
                                        ReadCardStore(*call.player, call.fixtures), *id)) {
        call.Fail("profileItemNotOwned");
        return;
    }
    // Reads all choices and changes one, so that writing an icon keeps the chosen title and the
    // other way round.
    ProfileChoices choices = ReadProfileChoices(*call.player);
    choices.*choice = *id;
    WriteProfileChoices(*call.player, choices);
}

void ProfileIconChange(Call& call) {
    // The last argument is both the field read from the request and the id field looked up in the
    // fixture rows.
    ChangeTo(call, &ProfileChoices::profileIconId, kIcons, "profileIconId");
}

void ProfileTitleChange(Call& call) {
    ChangeTo(call, &ProfileChoices::profileTitleId, kTitles, "profileTitleId");
}

const RegisterHandler iconList("profile/profileIcon/list", Session::Needed, &ProfileIconList);
const RegisterHandler iconChange("profile/profileIcon/change", Session::Needed, &ProfileIconChange);
const RegisterHandler titleList("profile/profileTitle/list", Session::Needed, &ProfileTitleList);
const RegisterHandler titleChange("profile/profileTitle/change", Session::Needed,
                                  &ProfileTitleChange);

}  // namespace
}  // namespace localserver
