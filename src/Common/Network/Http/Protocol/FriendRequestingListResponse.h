/*
 * Carries the requesting friend list, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRequestingListResponse {
    // No value and an empty list are separate states, and dereferencing the former is undefined.
    std::optional<std::vector<Data::FriendData>> requestingList;

    template <class Self = FriendRequestingListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("requestingList", &Self::requestingList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
