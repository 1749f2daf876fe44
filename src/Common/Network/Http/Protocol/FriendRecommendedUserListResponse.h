#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRecommendedUserListResponse {
    std::optional<std::vector<Data::FriendData>> userList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userList", &FriendRecommendedUserListResponse::userList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
