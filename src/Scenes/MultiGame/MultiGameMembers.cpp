/*
 * Seats a room's members for play by rotating the list until the player is first. The list is
 * taken by value, so the caller's own room order stays as it was.
 */
#include "Scenes/MultiGame/MultiGameMembers.h"

#include <algorithm>

namespace Zavel::Scenes::MultiGame {

std::optional<std::vector<Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser>>
PlayMembers(std::vector<Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser> memberList,
            std::int32_t selfUserNo) {
    if (memberList.empty() || memberList.size() > MaxRoomMembers) {
        return std::nullopt;
    }
    // Has to come before the search: a player listed third with number 0 is found as 2.
    for (std::size_t i = 0; i < memberList.size(); ++i) {
        if (memberList[i].userNo == 0) {
            memberList[i].userNo = static_cast<std::int32_t>(i);
        }
    }
    const auto self = std::find_if(memberList.begin(), memberList.end(),
                                   [&](const auto& member) { return member.userNo == selfUserNo; });
    // Without the player the rotation has no end.
    if (self == memberList.end()) {
        return std::nullopt;
    }
    // For members 7, 8, 9, 5 and player 9 the result is 9, 5, 7, 8.
    std::rotate(memberList.begin(), self, memberList.end());
    return memberList;
}

}  // namespace Zavel::Scenes::MultiGame
