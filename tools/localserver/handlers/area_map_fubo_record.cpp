/*
 * Keeps the mascot states as one JSON object in the player's belongings; reading gives a copy, so
 * a change counts only once the whole object is written back.
 */
#include "tools/localserver/handlers/area_map_fubo_record.h"

namespace localserver {
namespace {

constexpr const char* kFuboRecordKey = "areaMapFubos";

}  // namespace

Json::JsonObject ReadFuboRecord(const Player& player) {
    const Json::JsonObject* record = ObjectAt(player.belongings, kFuboRecordKey);
    return record != nullptr ? *record : Json::JsonObject{};
}

void WriteFuboRecord(Player& player, Json::JsonObject record) {
    Put(player.belongings, kFuboRecordKey, Object(std::move(record)));
}

}  // namespace localserver
