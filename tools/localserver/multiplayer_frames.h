#pragma once

#include <functional>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "src/Common/Network/WebSocket/WebSocketAPI.h"

namespace localserver {

// The frames of one multiplayer connection, whatever the message boundaries. Not locked: one
// connection's.
class MultiplayerFrames {
public:
    using OnFrame =
        std::function<void(Zavel::Common::Network::WebSocket::WebSocketAPI, std::string_view json)>;

    // Takes one received message (a frame may be split over messages, or several joined in
    // one) and hands each whole frame on, in order. Throws WebSocketFrameError for a broken
    // frame and std::invalid_argument for a name that is no API name: the stream cannot be
    // read on after either, and nothing of it is kept.
    void Receive(engine::ByteView message, const OnFrame& onFrame);
    // Whether the last message left a frame unfinished, and whether that frame began in it.
    bool HasPartialFrame() const { return !rest.empty(); }
    bool PartialFrameIsNew() const { return partialIsNew; }

private:
    engine::Bytes rest;
    bool partialIsNew = false;
};

}  // namespace localserver
