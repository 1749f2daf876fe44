#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/listener/listener.h"
#include "tools/localserver/connection_limits.h"
#include "tools/localserver/content_store.h"
#include "tools/localserver/endpoint.h"
#include "tools/localserver/fault_table.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/multiplayer_hub.h"
#include "tools/localserver/multiplayer_sockets.h"
#include "tools/localserver/request_log.h"
#include "tools/localserver/server.h"
#include "tools/localserver/server_keys.h"

namespace localserver {

// What the server's connections share. A few threads run the I/O, each connection on a strand
// of its own, which also handles its requests; the listener and the tick run on `strand`, and
// matching, the rooms and the multiplayer sockets are touched under `multiplayerMutex`.
struct Server::State {
    explicit State(ServerOptions options);

    ServerKeys keys;
    ContentStore content;
    FaultTable faults;
    RequestLog log;
    Fixtures fixtures;
    GameApi api;
    MultiplayerHub hub;
    std::uint16_t requestedPort;
    ConnectionLimits limits;
    MultiplayerSockets sockets;
    std::function<void(const std::string&)> onAcceptFailure;
    Endpoint endpoint;

    boost::asio::io_context io;
    boost::asio::strand<boost::asio::io_context::executor_type> strand{
        boost::asio::make_strand(io)};
    // Held while the hub or the multiplayer sockets are read or changed, from any connection.
    std::mutex multiplayerMutex;
    boost::asio::steady_timer tick{strand};  // steps matching and the rooms
    bool stopping = false;                   // a tick already due must not start another
    std::optional<boost::asio::ssl::context> tls;
    std::optional<listener::Listener> listener;
    std::vector<std::thread> threads;

    static std::size_t ThreadCount();
};

}  // namespace localserver
