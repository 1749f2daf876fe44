/*
 * Answers one friend request by user number, with Fields() mapping the number and the decision to
 * JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendReplyRequest : IRequestData {
    FriendReplyRequest() = default;
    FriendReplyRequest(std::int32_t userNo, bool isAccept) : userNo(userNo), isAccept(isAccept) {}

    std::string GetUrl() const override { return "friend/reply"; }

    std::int32_t userNo = 0;
    // Defaults to false, so a request built without arguments declines, and does so for user
    // number 0.
    bool isAccept = false;

    template <class Self = FriendReplyRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("isAccept", &Self::isAccept)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
