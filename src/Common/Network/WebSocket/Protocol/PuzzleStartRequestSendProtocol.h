/*
 * Describes a message without a body: its field list is an empty tuple.
 */
#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct PuzzleStartRequestSendProtocol {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
