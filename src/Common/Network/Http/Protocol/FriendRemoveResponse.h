/*
 * Carries the answer to a friend removal, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendRemoveResponse {
    // The braces value-initialise the code, so it is never indeterminate in a newly built answer.
    Data::FriendResponseCode responseCode{};
    std::int32_t removedUserNo = 0;

    template <class Self = FriendRemoveResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("removedUserNo", &Self::removedUserNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
