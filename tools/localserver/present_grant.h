#pragma once

#include <cstdint>
#include <string_view>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

struct Player;

// Puts an item into the player's present box (`belongings` "presentBox"), where it waits to be
// received: the item, why it came (a message id) and the server time it came at.
void GrantPresent(Player& receiver, const Zavel::Common::Json::JsonObject& itemData,
                  std::string_view reasonMsgId, std::int64_t nowMilliseconds);

}  // namespace localserver
