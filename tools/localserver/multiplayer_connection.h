#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/crypto/bytes.h"
#include "tools/listener/listener.h"
#include "tools/localserver/multiplayer_frames.h"
#include "tools/localserver/multiplayer_hub.h"
#include "tools/localserver/multiplayer_peer.h"
#include "tools/localserver/multiplayer_session.h"

namespace localserver {

// The multiplayer WebSocket over a connection's TLS stream. Its handshake
// (multiplayer_session.cpp), its reading (multiplayer_traffic.cpp) and its writing
// (multiplayer_writing.cpp) are units of their own: Beast's operations over TLS compile for
// minutes.
class MultiplayerConnection : public MultiplayerPeer,
                              public std::enable_shared_from_this<MultiplayerConnection> {
public:
    MultiplayerConnection(TlsStream& stream, MultiplayerHub& hub, std::mutex& hubMutex,
                          MultiplayerHub::Player player,
                          std::shared_ptr<listener::Session> connection,
                          const ConnectionLimits& limits);

    void Accept(const UpgradeRequest& upgrade);

    // From any thread: queued on the connection's strand behind what is being written; a
    // client that does not read is let go.
    void Send(engine::Bytes frame) override;
    void Close() override;

private:
    // Each message's frames go to matching or the room. A stream that cannot be read on ends
    // the connection, and the connection leaves the hub.
    void Read();
    void OnMessage();
    void Queue(engine::Bytes frame);
    // One message in flight at a time, as the WebSocket stream requires.
    void Write();
    // Ends the connection once the client has been silent for too long, or a frame split over
    // messages has taken too long.
    void WatchIdle();
    std::chrono::steady_clock::time_point Deadline() const;

    boost::beast::websocket::stream<TlsStream&> socket;
    boost::beast::flat_buffer buffer;
    MultiplayerFrames frames;
    MultiplayerHub& hub;
    std::mutex& hubMutex;
    MultiplayerHub::Player player;
    std::shared_ptr<listener::Session> connection;
    const ConnectionLimits& limits;
    boost::asio::steady_timer idle;
    std::chrono::steady_clock::time_point lastHeard;
    std::optional<std::chrono::steady_clock::time_point> partialSince;
    std::deque<engine::Bytes> outbox;  // behind the message being written
    engine::Bytes sending;
    bool writing = false;
};

}  // namespace localserver
