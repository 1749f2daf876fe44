#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRequestingListResponse {
    std::optional<std::vector<Data::FriendData>> requestingList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("requestingList", &FriendRequestingListResponse::requestingList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
