// "gacha/history": one page of the caller's draws, newest first: the cards of the lotteries
// the server logged for the player (a card held already shows what it turned into, with the
// card as its source), then the authored past of the "gachaHistory" fixture of menu.json:
// `count` draws cycling through `items`, one every `minutesApart` minutes back from
// `newestAt`. A page past the end is empty.
#include <algorithm>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_draw_log.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The most a page may ask for.
constexpr std::int64_t kLimitMax = 50;

// Builds an item record of quantity 1, whose icon is chosen by the item's own id.
Json::JsonValue Item(const char* itemType, const std::string& itemId, const std::string& name) {
    Json::JsonObject item;
    Put(item, "itemType", Text(itemType));
    Put(item, "itemId", Text(itemId));
    Put(item, "qty", Integer(1));
    Put(item, "name", Text(name));
    Put(item, "description", Text(""));
    Put(item, "orderNum", Integer(0));
    Put(item, "iconParam", Text(itemId));
    return Object(std::move(item));
}

// The logged draws, newest first, one entry per card.
Json::JsonArray LoggedDraws(Database& database, const Player& player, const Fixtures& fixtures) {
    // The log comes oldest first, so both loops below run backwards: over the lotteries, and over
    // the cards within each. The last card of the latest lottery is entry 0.
    const std::vector<GachaDrawRecord> log = LoggedGachaDraws(database, player.userNo);
    const Json::JsonObject* charaCards = ObjectAt(fixtures.gacha, "charaCards");
    const Json::JsonObject* sceneCards = ObjectAt(fixtures.gacha, "sceneCards");
    Json::JsonArray entries;
    for (auto record = log.rbegin(); record != log.rend(); ++record) {
        // Counts an unsigned index down without passing below zero: for three cards it visits 2,
        // 1, 0, and for none the body is not entered.
        for (std::size_t i = record->cards.size(); i-- > 0;) {
            const std::string& cardId = record->cards[i];
            const Json::JsonObject* scene = sceneCards ? ObjectAt(*sceneCards, cardId) : nullptr;
            const Json::JsonObject* chara = charaCards ? ObjectAt(*charaCards, cardId) : nullptr;
            // The scene cards are looked up first. An id found in neither map is shown as a chara
            // card with the id as its name.
            const Json::JsonObject* card = scene ? scene : chara;
            const Json::JsonValue cardItem =
                Item(scene ? "scene_card" : "chara_card", cardId,
                     card ? TextAt(*card, "name").value_or(cardId) : cardId);
            // A conversion list shorter than the card list counts as no conversion for the cards
            // beyond its end.
            const std::string converted =
                i < record->convertedTo.size() ? record->convertedTo[i] : std::string();
            Json::JsonObject entry;
            // A card kept as it is appears as the acquired item with no source. A converted one
            // appears as what it turned into, and the card moves to "convSrcItem"; the converted
            // id then serves as the item's name too.
            if (converted.empty()) {
                Put(entry, "acquiredItem", cardItem);
                Put(entry, "convSrcItem", Null());
            } else {
                Put(entry, "acquiredItem",
                    Item(scene ? "scene_skill_exp" : "chara_exp", converted, converted));
                Put(entry, "convSrcItem", cardItem);
            }
            Put(entry, "registdt",
                Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(record->at)
                         .ToIsoString()));
            entries.push_back(Object(std::move(entry)));
        }
    }
    return entries;
}

void GachaHistory(Call& call) {
    const auto offset = IntegerAt(call.body, "offset");
    const auto limit = IntegerAt(call.body, "limit");
    // Both numbers are required: the offset from 0 and the limit from 1 to kLimitMax. Out-of-range
    // values are refused, not clamped.
    if (!offset || !limit || *offset < 0 || *limit < 1 || *limit > kLimitMax) {
        call.Fail("badRequest");
        return;
    }
    // The whole log is turned into entries before the page is cut, because the offset counts cards
    // while a log row holds a whole lottery.
    const Json::JsonArray logged = LoggedDraws(call.players.Storage(), *call.player, call.fixtures);
    const auto loggedCount = static_cast<std::int64_t>(logged.size());
    Json::JsonArray page;
    for (std::int64_t i = *offset; i < std::min(loggedCount, *offset + *limit); ++i) {
        page.push_back(logged[static_cast<std::size_t>(i)]);
    }
    const Json::JsonObject* history = ObjectAt(call.fixtures.menu, "gachaHistory");
    const Json::JsonValue* found = history ? history->Find("items") : nullptr;
    const Json::JsonArray* items = found ? found->As<Json::JsonArray>() : nullptr;
    // The test for an empty list also protects the remainder by its size in the loop below.
    if (history && items && !items->empty()) {
        const std::int64_t count = IntegerAt(*history, "count").value_or(0);
        const std::int64_t apart = IntegerAt(*history, "minutesApart").value_or(1);
        const auto newest = Zavel::Common::Utility::DateTime::Parse(
            TextAt(*history, "newestAt").value_or("2026-01-01T00:00:00.000Z"));
        // A date that cannot be parsed counts as 0, so the authored draws then run back from the
        // start of 1970.
        const std::int64_t newestMs = newest ? newest->UnixMilliseconds() : 0;
        const Json::JsonArray& list = *items;
        // Shifts the page into the authored draws, which follow the logged ones. With 30 logged
        // entries, offset 20 and limit 20, the loop above gave entries 20 to 29, and this one runs
        // from 0 up to 10 to fill the page. When the logged entries fill the page, the end is zero
        // or below and nothing is added.
        const std::int64_t first = std::max<std::int64_t>(*offset - loggedCount, 0);
        const std::int64_t end = std::min(count, *offset + *limit - loggedCount);
        for (std::int64_t i = first; i < end; ++i) {
            // The items repeat in order: with three of them, draw 7 takes item 1. An item that is
            // not an object gives an entry with just its date.
            const Json::JsonObject* record =
                list[static_cast<std::size_t>(i) % list.size()].As<Json::JsonObject>();
            Json::JsonObject entry = record ? *record : Json::JsonObject{};
            // Minutes become milliseconds: draw 2 at 30 minutes apart lies 3,600,000 ms before the
            // newest.
            const auto at = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
                newestMs - i * apart * 60000);
            Put(entry, "registdt", Text(at.ToIsoString()));
            page.push_back(Object(std::move(entry)));
        }
    }
    Put(call.response, "historyList", Json::JsonValue(std::move(page)));
}

const RegisterHandler gachaHistoryHandler("gacha/history", Session::Needed, &GachaHistory);

}  // namespace
}  // namespace localserver
