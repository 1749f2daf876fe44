// "areaMap/fuboEvent": the tap on a mascot of the area map. Only a mascot this player was shown
// and has not tapped yet answers; any other is `time_over` and changes nothing. The use points
// are the fixture's, added to the player's own card on the server, and each reward threshold
// the gain crosses is credited here, once: the points only grow, so a threshold is crossed once.
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/area_map_fubo_record.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/puzzle_result_growth.h"
#include "tools/localserver/present_store.h"

namespace localserver {
namespace {

const Json::JsonObject* FuboFixture(const Call& call, const std::string& id) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.fixtures.areaMap, "fubos"))) {
        const Json::JsonObject* fixture = value.As<Json::JsonObject>();
        if (fixture != nullptr && TextAt(*fixture, "areamapFuboId") == id) {
            return fixture;
        }
    }
    return nullptr;
}

// Adds the fixture's points to the card and credits the rewards crossed; false when the player
// does not own the card.
bool GrowFuboCard(Call& call, const Json::JsonObject& fixture, const std::string& cardId) {
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.charaCards.find(cardId);
    if (owned == store.charaCards.end()) {
        return false;
    }
    const std::int64_t add =
        std::max<std::int64_t>(IntegerAt(fixture, "addUsePoint").value_or(0), 0);
    const std::int64_t from = owned->second.usePoint;
    const std::int64_t to = from + add;
    owned->second.usePoint = to;
    WriteCardStore(*call.player, store);
    Json::JsonArray rewards =
        ReachedUsePointRewards(ObjectAt(call.fixtures.puzzle, "usePointGrowth"), cardId, from, to);
    for (const Json::JsonValue& value : rewards) {
        const Json::JsonObject* item = ObjectAt(*value.As<Json::JsonObject>(), "itemData");
        if (item != nullptr) {
            Json::JsonObject received;
            GrantItem(*call.player, call.fixtures, *item, received);
        }
    }
    Put(call.response, "status", Text("usepoint"));
    Put(call.response, "addUsePoint", Integer(add));
    Put(call.response, "beforeUsePoint", Integer(from));
    Put(call.response, "afterUsePoint", Integer(to));
    Put(call.response, "rewardDatas", Json::JsonValue(std::move(rewards)));
    return true;
}

void AreaMapFuboEvent(Call& call) {
    const std::string id = TextAt(call.body, "areamapFuboId").value_or("");
    Json::JsonObject record = ReadFuboRecord(*call.player);
    const Json::JsonObject* fixture = FuboFixture(call, id);
    const std::string cardId =
        fixture != nullptr ? TextAt(*fixture, "charaCardId").value_or("") : "";
    Put(call.response, "charaCardId", Text(cardId));
    Put(call.response, "charaCardNameMsgId",
        Text(cardId.empty() ? "" : "chara_card_name_" + cardId));
    Put(call.response, "addUsePoint", Integer(0));
    Put(call.response, "beforeUsePoint", Integer(0));
    Put(call.response, "afterUsePoint", Integer(0));
    Put(call.response, "rewardDatas", Json::JsonValue(Json::JsonArray{}));
    if (fixture == nullptr || TextAt(record, id) != kFuboShown) {
        Put(call.response, "status", Text("time_over"));
        return;
    }
    Put(record, id, Text(kFuboTapped));
    WriteFuboRecord(*call.player, std::move(record));
    const std::string action = TextAt(*fixture, "action").value_or("none");
    if (action == "characardusepoint" && GrowFuboCard(call, *fixture, cardId)) {
        return;
    }
    Put(call.response, "status", Text(action == "playSkit" ? "skit" : "update_only"));
}

const RegisterHandler areaMapFuboEventHandler("areaMap/fuboEvent", Session::Needed,
                                              &AreaMapFuboEvent);

}  // namespace
}  // namespace localserver
