#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

struct Player;

// Puts an item into the player's present box (`belongings` "presentBox"), where it waits to be
// received: a present id of its own, the item, why it came (a message id) and the server time
// it came at, with the time it expires at when it has one (Unix milliseconds). The present
// box's badge follows the count.
void GrantPresent(Player& receiver, const Zavel::Common::Json::JsonObject& itemData,
                  std::string_view reasonMsgId, std::int64_t nowMilliseconds,
                  std::optional<std::int64_t> limitMilliseconds = std::nullopt);

}  // namespace localserver
