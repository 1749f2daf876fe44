#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <memory>
#include <mutex>

#include "tools/listener/listener.h"
#include "tools/localserver/connection_limits.h"
#include "tools/localserver/multiplayer_hub.h"

namespace localserver {

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;
using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

// The multiplayer WebSocket on a connection whose upgrade request has been read: accepts it
// and carries the player's matching and room messages to the hub over the connection's TLS
// stream until either side ends. `connection` owns
// the stream; it is kept alive meanwhile and stopped when the stream cannot be read on, the
// client sends nothing (no message, no ping) for the limit, or a frame split over messages
// takes longer than its limit. The hub is touched under `hubMutex` only, since other
// connections reach it from other threads. Kept apart from the HTTP side so that no unit
// compiles both protocols' operations.
void RunMultiplayer(TlsStream& stream, const UpgradeRequest& upgrade, MultiplayerHub& hub,
                    std::mutex& hubMutex, MultiplayerHub::Player player,
                    std::shared_ptr<listener::Session> connection, const ConnectionLimits& limits);

}  // namespace localserver
