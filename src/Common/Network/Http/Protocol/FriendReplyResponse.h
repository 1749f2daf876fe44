#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendReplyResponse {
    Data::FriendResponseCode responseCode{};
    std::int32_t userNo = 0;
    bool isAccept = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &FriendReplyResponse::responseCode),
                          Json::Field("userNo", &FriendReplyResponse::userNo),
                          Json::Field("isAccept", &FriendReplyResponse::isAccept)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
