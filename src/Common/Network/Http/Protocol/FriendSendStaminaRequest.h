/*
 * Sends stamina to one friend, named by a user number that Fields() maps to JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendSendStaminaRequest : IRequestData {
    FriendSendStaminaRequest() = default;
    // A plain integer converts to this request implicitly, since the constructor is not explicit.
    FriendSendStaminaRequest(std::int32_t userNo) : userNo(userNo) {}

    std::string GetUrl() const override { return "friend/sendStamina"; }

    std::int32_t userNo = 0;

    template <class Self = FriendSendStaminaRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
