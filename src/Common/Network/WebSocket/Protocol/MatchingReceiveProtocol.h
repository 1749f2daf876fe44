/*
 * Carries a list of matching users under one JSON key.
 */
#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/WebSocket/Protocol/Data/MatchingUser.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct MatchingReceiveProtocol {
    // The elements are records with a Fields of their own, so their keys are set in MatchingUser.
    std::vector<Data::MatchingUser> matchingMemberList;

    template <class Self = MatchingReceiveProtocol>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("matchingMemberList", &Self::matchingMemberList)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
