#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendListInfoResponse {
    std::optional<std::vector<Data::FriendData>> friendList;
    std::int32_t friendNumMax = 0;
    std::optional<Utility::DateTime> nextDate;
    std::int32_t requestNum = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("friendList", &FriendListInfoResponse::friendList),
                          Json::Field("friendNumMax", &FriendListInfoResponse::friendNumMax),
                          Json::Field("nextDate", &FriendListInfoResponse::nextDate),
                          Json::Field("requestNum", &FriendListInfoResponse::requestNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
