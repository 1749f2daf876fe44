/*
 * Appends one present to the array in the receiver's belongings, numbered from a counter kept
 * beside it. The array is copied out, extended and put back whole; the badge is recounted last
 * because CountPresentBadge reads the stored box.
 */
#include "tools/localserver/present_grant.h"

#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"
#include "tools/localserver/present_store.h"

namespace localserver {

void GrantPresent(Player& receiver, const Json::JsonObject& itemData, std::string_view reasonMsgId,
                  std::int64_t nowMilliseconds, std::optional<std::int64_t> limitMilliseconds) {
    using Zavel::Common::Utility::DateTime;
    Json::JsonArray box;
    if (const Json::JsonArray* held = ArrayAt(receiver.belongings, "presentBox")) {
        box = *held;
    }
    // Ids are never reused, so that a receive names one present however the box changed.
    const std::int64_t presentId = IntegerAt(receiver.belongings, "presentNextId").value_or(1);
    // Without a stored counter the first present gets 1 and 2 is kept for the next.
    Put(receiver.belongings, "presentNextId", Integer(presentId + 1));
    Json::JsonObject present;
    Put(present, "presentId", Integer(presentId));
    Put(present, "itemData", Object(itemData));
    Put(present, "reasonMsgId", Text(std::string(reasonMsgId)));
    Put(present, "receivedDt", Text(DateTime::FromUnixMilliseconds(nowMilliseconds).ToIsoString()));
    // A present without `limitMs` never expires.
    if (limitMilliseconds) {
        Put(present, "limitMs", Integer(*limitMilliseconds));
    }
    // Added at the back, so the stored box stays in grant order, which Waiting relies on to list
    // the newest first.
    box.emplace_back(std::move(present));
    Put(receiver.belongings, "presentBox", Json::JsonValue(std::move(box)));
    CountPresentBadge(receiver, nowMilliseconds);
}

}  // namespace localserver
