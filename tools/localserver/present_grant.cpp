#include "tools/localserver/present_grant.h"

#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

void GrantPresent(Player& receiver, const Json::JsonObject& itemData, std::string_view reasonMsgId,
                  std::int64_t nowMilliseconds) {
    Json::JsonArray box;
    if (const Json::JsonArray* held = ArrayAt(receiver.belongings, "presentBox")) {
        box = *held;
    }
    Json::JsonObject present;
    Put(present, "itemData", Object(itemData));
    Put(present, "reasonMsgId", Text(std::string(reasonMsgId)));
    Put(present, "receivedDt",
        Text(
            Zavel::Common::Utility::DateTime::FromUnixMilliseconds(nowMilliseconds).ToIsoString()));
    box.emplace_back(std::move(present));
    Put(receiver.belongings, "presentBox", Json::JsonValue(std::move(box)));
}

}  // namespace localserver
