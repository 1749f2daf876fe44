#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tools/localserver/connection_limits.h"
#include "tools/localserver/content_store.h"
#include "tools/localserver/fault_table.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/request_log.h"
#include "tools/localserver/server_keys.h"

namespace localserver {

// The players database's file name in ServerOptions::dataFolder.
inline constexpr const char* kPlayersDatabase = "players.sqlite";

struct ServerOptions {
    std::filesystem::path keyFolder;  // what scripts/make-keys made
    std::filesystem::path fixtureFolder = ZAVEL_LOCALSERVER_FIXTURES;
    // The content build's output, served below "content/"; its list version and hash go
    // into the title answers. Empty: no content (404s, the fixture's version and hash).
    std::filesystem::path contentFolder;
    // Where the players database (players.sqlite) lives, made when missing; empty: players in
    // memory only.
    std::filesystem::path dataFolder;
    GameApi::Clock clock = GameApi::SystemClock;
    std::uint16_t port = 0;  // 0: any free port
    ConnectionLimits limits;
    // Called on one of the server's threads after each request has been handled, one request
    // at a time, before its answer goes.
    std::function<void(const LoggedRequest&)> onRequest;
    // Called on one of the server's threads, one line at a time, with each line of what
    // matching and the rooms did.
    std::function<void(const std::string&)> onMultiplayer;
    // Called on the listener's strand when accepting a connection failed (it accepts again
    // shortly after).
    std::function<void(const std::string&)> onAcceptFailure;
};

// The local game server: HTTPS on 127.0.0.1, a few threads, at most 256 connections, running from
// construction to destruction. Throws std::runtime_error when its keys, fixtures or players
// database cannot be read or the port cannot be bound.
class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t Port() const;
    std::string BaseAddress() const;         // "https://127.0.0.1:PORT/"
    std::string ReviewBaseAddress() const;   // BaseAddress() + "review/"
    std::string ContentBaseAddress() const;  // BaseAddress() + "content/"
    const ServerKeys& Keys() const;

    FaultTable& Faults();
    RequestLog& Log();
    GameApi& Api();

    // The client's settings for this server (README.md).
    std::string ClientSettingsJson() const;
    std::filesystem::path WriteClientSettings() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace localserver
