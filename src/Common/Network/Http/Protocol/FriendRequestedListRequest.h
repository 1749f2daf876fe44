/*
 * Asks for the requested friend list; it has no members to send, so Fields() returns an empty
 * tuple.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRequestedListRequest : IRequestData {
    std::string GetUrl() const override { return "friend/requestedList"; }

    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
