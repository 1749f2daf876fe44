#pragma once

#include <utility>
#include <vector>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::Internal::Queue {

// Whole frames waiting for an open socket, in the order they were sent.
class WebSocketSendDataQueue {
public:
    void Add(engine::Bytes frame) { sendDataList.push_back(std::move(frame)); }
    // Swapped with `into`, emptied first: the two lists keep their room.
    void TakeAll(std::vector<engine::Bytes>& into) {
        into.clear();
        sendDataList.swap(into);
    }

private:
    std::vector<engine::Bytes> sendDataList;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Queue
