/*
 * Carries the answer to a single friend reply, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendReplyResponse {
    Data::FriendResponseCode responseCode{};
    // This and isAccept have the same names and types as in the request; here they start at 0 and
    // false.
    std::int32_t userNo = 0;
    bool isAccept = false;

    template <class Self = FriendReplyResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("userNo", &Self::userNo),
                          Json::Field("isAccept", &Self::isAccept)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
