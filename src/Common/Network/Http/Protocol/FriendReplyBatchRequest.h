/*
 * Answers several friend requests at once with one shared decision, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendReplyBatchRequest : IRequestData {
    FriendReplyBatchRequest() = default;
    // One isAccept value covers the whole list. The two bools are adjacent, so swapping them still
    // compiles: (list, true, false) accepts with isIgnoreWarning off.
    FriendReplyBatchRequest(std::vector<std::int32_t> userNoList, bool isAccept,
                            bool isIgnoreWarning)
        : userNoList(std::move(userNoList)), isAccept(isAccept), isIgnoreWarning(isIgnoreWarning) {}

    std::string GetUrl() const override { return "friend/replyBatch"; }

    // May be empty; nothing here rejects a list without users.
    std::vector<std::int32_t> userNoList;
    bool isAccept = false;
    bool isIgnoreWarning = false;

    template <class Self = FriendReplyBatchRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNoList", &Self::userNoList),
                          Json::Field("isAccept", &Self::isAccept),
                          Json::Field("isIgnoreWarning", &Self::isIgnoreWarning)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
