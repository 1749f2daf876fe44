#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::Internal::Queue {

// Received segments and the unfinished frame left over from the last reading.
class WebSocketReceiveDataQueue {
public:
    static constexpr std::size_t CONTENT_SIZE_SECTION_LEN = 4;

    void Add(engine::Bytes segment) { receiveDataList.push_back(std::move(segment)); }

    // The rest followed by every queued segment (appended in place); the list is emptied.
    engine::Bytes TakeWithRest() {
        engine::Bytes joined = std::move(restData);
        for (const auto& segment : receiveDataList) {
            joined.insert(joined.end(), segment.begin(), segment.end());
        }
        receiveDataList.clear();
        restData.clear();
        return joined;
    }
    void SetRest(engine::Bytes rest) { restData = std::move(rest); }
    void Clear() {
        receiveDataList.clear();
        restData.clear();
    }

private:
    std::vector<engine::Bytes> receiveDataList;
    engine::Bytes restData;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Queue
