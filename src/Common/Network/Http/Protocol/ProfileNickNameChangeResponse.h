/*
 * Wraps the two rename flags of NickNameChangeData under the key changeResult.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/NickNameChangeData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileNickNameChangeResponse {
    // An unset result differs from one whose success is false, so test for presence first.
    std::optional<NickNameChangeData> changeResult;

    template <class Self = ProfileNickNameChangeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("changeResult", &Self::changeResult)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
