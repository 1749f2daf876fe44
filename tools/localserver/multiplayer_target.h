#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// The multiplayer endpoint's path.
inline constexpr std::string_view kMultiplayerPath = "ws";

// The session token of a WebSocket request target "/ws?t=TOKEN": the value of the first `t`
// in the query, as sent; none when the query has no `t`.
std::optional<std::string> MultiplayerToken(std::string_view target);

}  // namespace localserver
