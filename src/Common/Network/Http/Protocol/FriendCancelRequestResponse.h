#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendCancelRequestResponse {
    Data::FriendResponseCode responseCode{};
    std::int32_t canceledUserNo = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("responseCode", &FriendCancelRequestResponse::responseCode),
            Json::Field("canceledUserNo", &FriendCancelRequestResponse::canceledUserNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
