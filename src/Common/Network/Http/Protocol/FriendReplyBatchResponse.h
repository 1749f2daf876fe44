/*
 * Carries the answer to a batch reply, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendReplyBatchResponse {
    Data::FriendResponseCode responseCode{};
    // Optional here, though the request holds a plain vector, so test it before walking the
    // numbers.
    std::optional<std::vector<std::int32_t>> userNoList;
    // false is also the default of an unfilled answer.
    bool isAccept = false;

    template <class Self = FriendReplyBatchResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("userNoList", &Self::userNoList),
                          Json::Field("isAccept", &Self::isAccept)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
