/*
 * Carries the friend list, its maximum and a date, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendListResponse {
    std::optional<std::vector<Data::FriendData>> friendList;
    std::int32_t friendNumMax = 0;
    std::optional<Utility::DateTime> nextDate;

    // Inside a member function body the struct counts as complete, so the member pointers can name
    // it directly without a template parameter.
    static constexpr auto Fields() {
        return std::tuple{Json::Field("friendList", &FriendListResponse::friendList),
                          Json::Field("friendNumMax", &FriendListResponse::friendNumMax),
                          Json::Field("nextDate", &FriendListResponse::nextDate)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
