/*
 * Carries the answer to cancelling a friend request, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendCancelRequestResponse {
    Data::FriendResponseCode responseCode{};
    // Stays 0 until something fills it, so a 0 here may just be the default.
    std::int32_t canceledUserNo = 0;

    template <class Self = FriendCancelRequestResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("canceledUserNo", &Self::canceledUserNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
