/*
 * Searches for a user by playerId, which Fields() maps to JSON.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendSearchRequest : IRequestData {
    FriendSearchRequest() = default;
    // A std::string converts to this request implicitly; a string literal does not, as that would
    // take two user-defined conversions.
    FriendSearchRequest(std::string playerId) : playerId(std::move(playerId)) {}

    std::string GetUrl() const override { return "friend/search"; }

    std::string playerId;

    template <class Self = FriendSearchRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("playerId", &Self::playerId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
