#pragma once

#include <utility>
#include <vector>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::Internal::Queue {

// Whole frames waiting for an open socket, in the order they were sent.
class WebSocketSendDataQueue {
public:
    void Add(engine::Bytes frame) { sendDataList.push_back(std::move(frame)); }
    std::vector<engine::Bytes> TakeAll() { return std::exchange(sendDataList, {}); }

private:
    std::vector<engine::Bytes> sendDataList;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Queue
