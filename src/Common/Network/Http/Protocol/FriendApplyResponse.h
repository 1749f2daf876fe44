/*
 * Carries the answer to a friend application as a result code and optional user data.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendApplyResponse {
    Data::FriendResponseCode responseCode{};
    // Held apart from the code, so the code's value alone does not prove that user data is
    // present.
    std::optional<Data::FriendData> userData;

    template <class Self = FriendApplyResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("userData", &Self::userData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
