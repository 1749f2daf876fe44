#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Network/WebSocket/Protocol/Data/PuzzleUser.h"

namespace Zavel::Scenes::MultiGame {

// The largest room the play is built for.
inline constexpr std::size_t MaxRoomMembers = 4;

// The room's members as the play places their characters: the player first, the others after
// in room order, wrapping round. A member whose userNo is 0 takes its room position as its
// number. None for an empty room, one above MaxRoomMembers, or one without the player.
std::optional<std::vector<Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser>>
PlayMembers(std::vector<Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser> memberList,
            std::int32_t selfUserNo);

}  // namespace Zavel::Scenes::MultiGame
