/*
 * Carries the recommended users, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRecommendedUserListResponse {
    std::optional<std::vector<Data::FriendData>> userList;

    template <class Self = FriendRecommendedUserListResponse>
    static constexpr auto Fields() {
        // Still a tuple with its single entry, so a codec can walk it like the longer ones.
        return std::tuple{Json::Field("userList", &Self::userList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
