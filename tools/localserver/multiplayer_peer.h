#pragma once

#include "engine/crypto/bytes.h"

namespace localserver {

// One multiplayer connection as matching and rooms see it: whole frames out, and its end.
class MultiplayerPeer {
public:
    virtual ~MultiplayerPeer() = default;
    virtual void Send(engine::Bytes frame) = 0;
    virtual void Close() = 0;
};

}  // namespace localserver
