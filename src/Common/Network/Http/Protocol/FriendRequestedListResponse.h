/*
 * Carries the requested friend list, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRequestedListResponse {
    // Test the optional first: a present list may still hold no entries.
    std::optional<std::vector<Data::FriendData>> requestedList;

    template <class Self = FriendRequestedListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("requestedList", &Self::requestedList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
