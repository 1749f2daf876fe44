#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::Internal::Queue {

// The unfinished frame left over from the last reading, with the segments received since
// appended in place: one buffer whose room is used again, so that a steady stream of messages
// is read without allocating.
class WebSocketReceiveDataQueue {
public:
    static constexpr std::size_t CONTENT_SIZE_SECTION_LEN = 4;
    static constexpr std::size_t KeptBytes = std::size_t{64} << 10;

    void Add(engine::ByteView segment) {
        restData.insert(restData.end(), segment.begin(), segment.end());
    }
    // The rest followed by every segment added.
    engine::ByteView Pending() const { return restData; }
    // The first `count` bytes have been read as whole frames. The room of a rare large frame
    // is given back once it has been read.
    void Consume(std::size_t count) {
        restData.erase(restData.begin(), restData.begin() + static_cast<std::ptrdiff_t>(count));
        if (restData.empty() && restData.capacity() > KeptBytes) {
            engine::Bytes().swap(restData);
        }
    }
    void Clear() { restData.clear(); }

private:
    engine::Bytes restData;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Queue
