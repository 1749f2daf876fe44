/*
 * Carries the answer to a friend search, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendSearchResponse {
    Data::FriendResponseCode responseCode{};
    // A list, although the search takes one playerId, so callers must cope with no list, no user
    // or several users.
    std::optional<std::vector<Data::FriendData>> userList;

    template <class Self = FriendSearchResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("userList", &Self::userList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
