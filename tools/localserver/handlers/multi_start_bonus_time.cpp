// "multi/startBonusTime": the bonus game after a room play, its time and the chests that the
// big-block hits the room counted for the player earned. Asked again, it answers the same.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/multi_bonus.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The hit table's quantity for that many hits: that of the last entry reached.
std::int32_t ChestsFor(const Json::JsonObject& entry, std::int32_t hits) {
    // Stays zero when the table is missing or its first row is not reached yet.
    std::int32_t chests = 0;
    if (const Json::JsonArray* table = ArrayAt(entry, "bigFuboHitBonusMast")) {
        for (const Json::JsonValue& row : *table) {
            const Json::JsonObject* fields = row.As<Json::JsonObject>();
            // The rows must stand in rising order of hitCount, as the first one above the hits
            // ends the search. With rows 1, 5 and 10 giving 1, 3 and 6 chests, 7 hits give 3. A
            // row that is not an object ends it as well.
            if (fields == nullptr || IntegerAt(*fields, "hitCount").value_or(0) > hits) {
                break;
            }
            chests = static_cast<std::int32_t>(IntegerAt(*fields, "qty").value_or(0));
        }
    }
    // A negative quantity in the table counts as no chests.
    return std::max(chests, 0);
}

// Deals count chests over the ids of the entry's chestList and gathers equal ids into one row with
// a quantity. For ids "a" and "b" and a count of 5, the result is a: 3 and b: 2. Rarity comes from
// the bonus tuning, and is zero for an id it does not describe.
std::vector<IssuedChest> Chests(const Json::JsonObject& room, std::int32_t count) {
    const Json::JsonObject* entry = ObjectAt(room, "entry");
    const Json::JsonArray* ids = entry != nullptr ? ArrayAt(*entry, "chestList") : nullptr;
    const Json::JsonObject* kinds = ObjectAt(MultiBonusTuning(room), "chests");
    std::vector<IssuedChest> chests;
    // This check also keeps the remainder below from dividing by zero.
    if (ids == nullptr || ids->empty()) {
        return chests;
    }
    // The kinds in turn, one chest each.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string* named =
            (*ids)[static_cast<std::size_t>(i) % ids->size()].As<std::string>();
        const std::string id = named != nullptr ? *named : "";
        const auto same = std::find_if(chests.begin(), chests.end(), [&](const IssuedChest& chest) {
            return chest.chestId == id;
        });
        // Each id must have a single row, because the end of the bonus compares the broken count
        // with the first row it finds for that id.
        if (same != chests.end()) {
            ++same->qty;
            continue;
        }
        const Json::JsonObject* kind = kinds != nullptr ? ObjectAt(*kinds, id) : nullptr;
        chests.push_back({id,
                          static_cast<std::int32_t>(
                              kind != nullptr ? IntegerAt(*kind, "rarity").value_or(0) : 0),
                          1});
    }
    return chests;
}

void MultiStartBonusTime(Call& call) {
    MultiplayerLedger::Play* play =
        call.multiplayer != nullptr ? call.multiplayer->PlayOf(call.player->userNo) : nullptr;
    // Once the end has paid, the bonus cannot be started again for this play.
    if (play == nullptr || play->paid) {
        call.Fail("multiPlayClosed");
        return;
    }
    // Time and chests are settled on the first call and kept in the play. Later calls skip this
    // block and answer from the stored values, so asking again cannot add chests or time.
    if (!play->bonusStarted) {
        const Json::JsonObject& room = call.fixtures.multiplayerRoom;
        const Json::JsonObject* entry = ObjectAt(room, "entry");
        play->bonusStarted = true;
        // The stored seconds are also the factor of the coin and point limits in
        // multi/endBonusTime, so clamping them to 0 through kMultiBonusSecondsMax limits the
        // payment too. A tuning of 120 gives 99, and a missing one gives 0.
        play->bonusSeconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            IntegerAt(MultiBonusTuning(room), "seconds").value_or(0), 0, kMultiBonusSecondsMax));
        // Without an entry the count is zero, and the bonus starts with an empty chest list.
        play->chests =
            Chests(room, entry != nullptr ? ChestsFor(*entry, play->room.bigFuboHit) : 0);
    }
    Put(call.response, "time", Integer(play->bonusSeconds));
    Json::JsonArray list;
    for (const IssuedChest& chest : play->chests) {
        Json::JsonObject fields;
        Put(fields, "chestId", Text(chest.chestId));
        Put(fields, "rarity", Integer(chest.rarity));
        Put(fields, "qty", Integer(chest.qty));
        list.push_back(Object(std::move(fields)));
    }
    Put(call.response, "chestList", Json::JsonValue(std::move(list)));
}

const RegisterHandler multiStartBonusTimeHandler("multi/startBonusTime", Session::Needed,
                                                 &MultiStartBonusTime);

}  // namespace
}  // namespace localserver
