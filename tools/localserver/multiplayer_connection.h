#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <memory>

#include "engine/crypto/bytes.h"
#include "tools/listener/listener.h"
#include "tools/localserver/multiplayer_room.h"
#include "tools/localserver/multiplayer_session.h"

namespace localserver {

// The multiplayer WebSocket over a connection's TLS stream. Its handshake
// (multiplayer_session.cpp) and its traffic (multiplayer_traffic.cpp) are units of their own:
// Beast's operations over TLS compile for minutes.
class MultiplayerConnection : public std::enable_shared_from_this<MultiplayerConnection> {
public:
    MultiplayerConnection(TlsStream& stream, MultiplayerRoom room,
                          std::shared_ptr<listener::Session> connection);

    void Accept(const UpgradeRequest& upgrade);

private:
    // Each message goes to the room; its answers are sent in order. A stream that cannot be
    // read on ends the connection.
    void Read();
    void OnMessage();
    // One message in flight at a time, as the WebSocket stream requires.
    void Write();

    boost::beast::websocket::stream<TlsStream&> socket;
    boost::beast::flat_buffer buffer;
    MultiplayerRoom room;
    std::shared_ptr<listener::Session> connection;
    std::deque<engine::Bytes> outbox;
    bool writing = false;
};

}  // namespace localserver
