#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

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

// What the server's connections share; only its I/O thread touches it once the server runs.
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
    boost::asio::steady_timer tick{io};  // steps matching and the rooms
    bool stopping = false;               // a tick already due must not start another
    std::optional<boost::asio::ssl::context> tls;
    std::optional<listener::Listener> listener;
    // Where requests are handled (Endpoint::Handle), a few at once. Each job keeps the I/O
    // thread running until its answer is back there, so none is in flight when the rest of the
    // state goes.
    boost::asio::thread_pool workers{WorkerCount()};
    std::thread thread;

    static std::size_t WorkerCount();
};

}  // namespace localserver
