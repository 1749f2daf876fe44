/*
 * Carries the friend list with its counts and a date, mapped to JSON keys by Fields().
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

struct FriendListInfoResponse {
    // An empty optional and a present list with no friends are different states, so handle both.
    std::optional<std::vector<Data::FriendData>> friendList;
    // A plain integer, so an unset value looks the same as a real 0.
    std::int32_t friendNumMax = 0;
    std::optional<Utility::DateTime> nextDate;
    std::int32_t requestNum = 0;

    template <class Self = FriendListInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("friendList", &Self::friendList),
                          Json::Field("friendNumMax", &Self::friendNumMax),
                          Json::Field("nextDate", &Self::nextDate),
                          Json::Field("requestNum", &Self::requestNum)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
