/*
 * Asks for one friend to be removed; the caller gives a user number and Fields() ties it to its
 * JSON key.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRemoveRequest : IRequestData {
    FriendRemoveRequest() = default;
    // Not explicit, so a plain integer converts to this request.
    FriendRemoveRequest(std::int32_t userNo) : userNo(userNo) {}

    std::string GetUrl() const override { return "friend/remove"; }

    std::int32_t userNo = 0;

    template <class Self = FriendRemoveRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
