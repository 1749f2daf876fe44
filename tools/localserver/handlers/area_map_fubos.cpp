/*
 * Builds the list of mascots standing on the area map and records each as shown, which is what
 * lets a later tap on it be accepted. Candidates come from the fixture and are filtered by open
 * building, earlier taps and owned cards. The call must have a player.
 */
#include "tools/localserver/handlers/area_map_fubos.h"

#include <string>

#include "tools/localserver/handlers/area_map_fubo_record.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"

namespace localserver {

Json::JsonArray ShowAreaMapFubos(Call& call, const Json::JsonObject& openBuildings) {
    Json::JsonArray fuboList;
    const Json::JsonArray* fixtures = ArrayAt(call.fixtures.areaMap, "fubos");
    const CardStore store = ReadCardStore(*call.player, call.fixtures);
    Json::JsonObject record = ReadFuboRecord(*call.player);
    for (const Json::JsonValue& value : ItemsOf(fixtures)) {
        const Json::JsonObject* fixture = value.As<Json::JsonObject>();
        if (fixture == nullptr ||
            openBuildings.Find(TextAt(*fixture, "buildingId").value_or("")) == nullptr) {
            continue;
        }
        const std::string id = TextAt(*fixture, "areamapFuboId").value_or("");
        const std::string cardId = TextAt(*fixture, "charaCardId").value_or("");
        const auto owned = store.charaCards.find(cardId);
        const bool usePoint = TextAt(*fixture, "action") == "characardusepoint";
        // A tapped mascot never returns. One that gives use points also needs its card owned,
        // because the tap adds the points to that card.
        if (id.empty() || TextAt(record, id) == kFuboTapped ||
            (usePoint && owned == store.charaCards.end())) {
            continue;
        }
        Put(record, id, Text(kFuboShown));
        Json::JsonObject fubo;
        for (const char* key : {"areamapFuboId", "animationPosId", "animationId", "charaCardId",
                                "action", "actionParameter"}) {
            Put(fubo, key, Text(TextAt(*fixture, key).value_or("")));
        }
        const Json::JsonObject* master = CharaCardMaster(call.fixtures, cardId);
        // The frame follows the owned card's rank; a card that is not owned, or has no master or
        // rank row, gets rank_low.
        const Json::JsonObject* rank = master != nullptr && owned != store.charaCards.end()
                                           ? RankRow(*master, owned->second.rank)
                                           : nullptr;
        Put(fubo, "frameType",
            Text(rank != nullptr ? TextAt(*rank, "frameGrade").value_or("rank_low") : "rank_low"));
        fuboList.push_back(Object(std::move(fubo)));
    }
    // The record was read whole, so states of mascots skipped this time are kept.
    WriteFuboRecord(*call.player, std::move(record));
    return fuboList;
}

}  // namespace localserver
