/*
 * Builds the server's shared State, runs it on a few threads and takes it down again. Construction
 * goes from keys, content and fixtures to the API, then to TLS, the listener and the multiplayer
 * timer; the threads come last, so no handler runs before everything is in place. Each accepted
 * socket moves to a strand of its own, while the multiplayer hub and its sockets are shared under
 * one mutex. The destructor stops the listener and the timer on the State's strand and joins the
 * threads before the State is released.
 */
#include "tools/localserver/server.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/crypto/hmac.h"
#include "tools/listener/server_tls.h"
#include "tools/localserver/client_settings.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/server_connection.h"
#include "tools/localserver/server_state.h"

namespace localserver {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Well below the usual 1,024 descriptors, so that idle connections cannot exhaust them.
constexpr std::size_t kMaxConnections = 256;

// How often matching and the rooms look at their clocks.
constexpr auto kMultiplayerTick = std::chrono::milliseconds(50);

// Arms the timer for one tick, whose handler arms the next. The 50 ms count from the end of a
// tick, so a slow one delays the next instead of letting them pile up. The handler may hold a
// plain reference because the destructor joins the threads before it lets go of the State.
void StepMultiplayer(Server::State& s) {
    s.tick.expires_after(kMultiplayerTick);
    s.tick.async_wait([&s](const boost::system::error_code& error) {
        // Cancelling cannot recall a handler that is already queued as successful, so `stopping`
        // is checked as well; otherwise such a handler would arm the timer again and keep the
        // threads running.
        if (!error && !s.stopping) {
            {
                // Connections take the same mutex to admit a player. It is released before the
                // timer is armed again.
                std::lock_guard lock(s.multiplayerMutex);
                s.hub.Tick(std::chrono::steady_clock::now());
            }
            StepMultiplayer(s);
        }
    });
}

// A connection of its own strand, so that connections read, handle and answer side by side.
tcp::socket OnOwnStrand(Server::State& s, tcp::socket accepted) {
    tcp::socket own(asio::make_strand(s.io));
    // Read before release(), after which `accepted` no longer has a descriptor to ask. The new
    // socket needs the protocol to adopt that descriptor.
    const tcp::endpoint local = accepted.local_endpoint();
    own.assign(local.protocol(), accepted.release());
    return own;
}

// The title answer names the bundle list that the content server holds.
Fixtures WithContentVersion(Fixtures fixtures, const ContentStore& content) {
    const std::optional<ContentVersion> version = content.Version();
    const Json::JsonObject* found = ObjectAt(fixtures.titleInfo, "clientVersionData");
    // Without a content version, or without that object in the fixture, the title answer stays as
    // the fixture has it.
    if (!version || found == nullptr) {
        return fixtures;
    }
    // Edited as a copy and put back whole, because `found` points into the titleInfo that Put
    // changes.
    Json::JsonObject clientVersion = *found;
    Put(clientVersion, "latestAssetBundleVersion", Integer(version->version));
    Put(clientVersion, "latestAssetBundleHash", Text(version->hash));
    Put(fixtures.titleInfo, "clientVersionData", Object(std::move(clientVersion)));
    return fixtures;
}

// An empty folder gives an empty path, which stands for players in memory only. A folder that
// already exists is no error, so `error` is tested and not the function's result.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        throw std::runtime_error("cannot make the data folder " + dataFolder.string() + ": " +
                                 error.message());
    }
    return dataFolder / kPlayersDatabase;
}

}  // namespace

// Members are initialised in the order State declares them, not in the order of this list. That
// order has to keep content before fixtures, fixtures before the API, and keys and the API before
// the endpoint that refers to them. The hub's callback captures `this`, so a State must stay at
// its address.
Server::State::State(ServerOptions options)
    : keys(ServerKeys::Load(options.keyFolder)),
      content(options.contentFolder),
      fixtures(WithContentVersion(Fixtures::Load(options.fixtureFolder), content)),
      api(fixtures, DatabaseFile(options.dataFolder), std::move(options.clock)),
      hub(
          ReadMultiplayerSettings(fixtures.multiplayerRoom),
          [this](const RoomPlay& play) { api.RecordRoomPlay(play); },
          std::move(options.onMultiplayer)),
      requestedPort(options.port),
      limits(options.limits),
      sockets(limits),
      onAcceptFailure(std::move(options.onAcceptFailure)),
      endpoint(keys, api, faults, log, std::move(options.onRequest)) {
    // From the TLS key, which never leaves the server: servers on the same keys take each
    // other's entry tokens, as a matching server takes the game server's.
    api.SignEntriesWith(engine::HmacSha1(engine::BytesFromString(keys.tlsKeyPem),
                                         engine::BytesFromString("multiplayer entry")));
}

// hardware_concurrency may return 0 when the count is unknown, which becomes 1; 2 stays 2 and 16
// becomes 4.
std::size_t Server::State::ThreadCount() {
    // The game API takes one call at a time; beyond a few threads the rest would only wait.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

// The destructor does not run for a constructor that throws, so the TLS and listening steps, which
// report their failures by throwing, come before the first thread is started.
Server::Server(ServerOptions options) : state(std::make_shared<State>(std::move(options))) {
    const std::uint16_t port = state->requestedPort;
    try {
        state->tls.emplace(
            listener::ServerTls(state->keys.tlsCertificatePem, state->keys.tlsKeyPem));
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("TLS certificate or key unusable in " +
                                 state->keys.folder.string());
    }
    listener::ListenerOptions listening;
    listening.port = port;
    listening.maxConnections = kMaxConnections;
    listening.onAcceptFailure = std::move(state->onAcceptFailure);
    try {
        // The callback holds a plain pointer: the State owns the listener, so a shared_ptr in here
        // would form a cycle and the State would never be freed.
        state->listener.emplace(
            state->strand, std::move(listening), [s = state.get()](tcp::socket socket) {
                auto connection =
                    std::make_shared<Connection>(OnOwnStrand(*s, std::move(socket)), *s);
                connection->Start();
                return connection;
            });
    } catch (const boost::system::system_error& e) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                                 e.code().message());
    }
    // A new session token ends the player's sockets opened with the old one.
    state->api.OnSessionEnded([s = state.get()](std::int32_t userNo) {
        std::lock_guard lock(s->multiplayerMutex);
        s->sockets.CloseFor(userNo);
    });
    // The listener's port, not the requested one: with port 0 the system picks the number, and the
    // rooms need the one really bound.
    state->hub.SetRoomAddress("127.0.0.1", state->listener->Port());
    StepMultiplayer(*state);
    state->listener->Start();
    for (std::size_t i = 0; i < State::ThreadCount(); ++i) {
        state->threads.emplace_back([s = state.get()] { s->io.run(); });
    }
}

Server::~Server() {
    // Posted to the strand so that stopping does not run alongside other handlers there.
    asio::post(state->strand, [s = state.get()] {
        s->stopping = true;
        s->tick.cancel();
        s->listener->Stop();
    });
    for (std::thread& thread : state->threads) {
        // Each thread returns from run() once no work is left. A thread cannot join itself, so a
        // Server must not be destroyed from one of its own callbacks.
        thread.join();
    }
}

std::uint16_t Server::Port() const {
    return state->listener->Port();
}

std::string Server::BaseAddress() const {
    return "https://127.0.0.1:" + std::to_string(Port()) + "/";
}

std::string Server::ReviewBaseAddress() const {
    return BaseAddress() + "review/";
}

std::string Server::ContentBaseAddress() const {
    return BaseAddress() + std::string(ContentStore::kPrefix);
}

const ServerKeys& Server::Keys() const {
    return state->keys;
}

FaultTable& Server::Faults() {
    return state->faults;
}

RequestLog& Server::Log() {
    return state->log;
}

GameApi& Server::Api() {
    return state->api;
}

std::string Server::ClientSettingsJson() const {
    // Qualified because the member of the same name hides the free function; likewise below.
    return localserver::ClientSettingsJson(state->keys, Port());
}

std::filesystem::path Server::WriteClientSettings() const {
    return localserver::WriteClientSettings(state->keys, Port());
}

}  // namespace localserver
