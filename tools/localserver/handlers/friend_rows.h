#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "src/Common/Network/Http/Protocol/Data/FriendResponseCode.h"
#include "tools/localserver/call.h"

namespace localserver {

using Zavel::Common::Network::Http::Protocol::Data::FriendResponseCode;

// Requests a player may have sent and not yet had answered.
constexpr std::size_t kFriendRequestsMax = 30;
// Players offered in "friend/recommendedUserList".
constexpr std::size_t kRecommendedUsers = 10;

// Every player's friend limit: the "friendInfo" fixture's friendNumMax.
std::size_t FriendNumMax(const Call& call);

// A server day: the stamina a player may send each friend once in. Days turn at midnight in
// Japan (UTC+9), the players' time.
std::int64_t ServerDay(std::int64_t nowMilliseconds);
// The instant (Unix milliseconds) the server day begins.
std::int64_t ServerDayStart(std::int64_t serverDay);
Zavel::Common::Json::JsonValue NextServerDayText(std::int64_t nowMilliseconds);

// The request's `userNo`: a player number, else the call fails as a bad request.
std::optional<std::int32_t> RequestedUserNo(Call& call);

// The request's flag under `key`; none (and the call failed as a bad request) without one.
std::optional<bool> RequestedFlag(Call& call, std::string_view key);

void PutResponseCode(Call& call, FriendResponseCode code);

// FriendData of each player as the caller sees them, in the order given (unknown numbers are
// left out).
Zavel::Common::Json::JsonValue FriendRows(Call& call, const std::vector<std::int32_t>& userNos);
Zavel::Common::Json::JsonValue FriendRow(Call& call, const Player& other);

}  // namespace localserver
