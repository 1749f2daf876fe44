/*
 * Carries the same member list as MatchingReceiveProtocol, with an ip and a port added.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/WebSocket/Protocol/Data/MatchingUser.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct MatchingDoneReceiveProtocol {
    std::vector<Data::MatchingUser> matchingMemberList;
    // If WebSocketParser cannot read a text as this type, the handler gets the defaults: no
    // members, an empty ip and port 0.
    std::string ip;
    std::int32_t port = 0;

    template <class Self = MatchingDoneReceiveProtocol>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("matchingMemberList", &Self::matchingMemberList),
                          Json::Field("ip", &Self::ip), Json::Field("port", &Self::port)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
