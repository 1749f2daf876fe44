/*
 * Carries the number of one user, under the JSON key userNo.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct DropoutReceiveProtocol {
    std::int32_t userNo = 0;

    template <class Self = DropoutReceiveProtocol>
    static constexpr auto Fields() {
        // With a single field the braces still build a tuple, of one element.
        return std::tuple{Json::Field("userNo", &Self::userNo)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
