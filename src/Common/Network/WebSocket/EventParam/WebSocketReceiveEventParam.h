#pragma once

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::EventParam {

// One received segment: a piece of a frame, a frame, or several.
struct WebSocketReceiveEventParam {
    engine::Bytes data;
};

}  // namespace Zavel::Common::Network::WebSocket::EventParam
