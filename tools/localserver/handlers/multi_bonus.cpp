/*
 * Finds the bonus tuning, falling back to one static empty object so that the returned reference
 * stays valid.
 */
#include "tools/localserver/handlers/multi_bonus.h"

#include "tools/localserver/json_fields.h"

namespace localserver {

const Json::JsonObject& MultiBonusTuning(const Json::JsonObject& room) {
    static const Json::JsonObject none;
    const Json::JsonObject* bonus = ObjectAt(room, "bonus");
    return bonus != nullptr ? *bonus : none;
}

}  // namespace localserver
