#include "tools/localserver/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tools/listener/listener.h"
#include "tools/listener/server_tls.h"
#include "tools/localserver/client_settings.h"
#include "tools/localserver/endpoint.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/multiplayer_room.h"
#include "tools/localserver/multiplayer_session.h"
#include "tools/localserver/multiplayer_target.h"
#include "tools/localserver/request_path.h"

namespace localserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::uint32_t kHeaderLimit = 64 * 1024;
// A silent connection (before its handshake, mid-request or between calls) is closed after
// this; the client opens a new one when it needs it.
constexpr auto kIdleLimit = std::chrono::seconds(20);
// Well below the usual 1,024 descriptors, so that idle connections cannot exhaust them.
constexpr std::size_t kMaxConnections = 256;
// After refusing a request still being sent, what is read and dropped so that closing does
// not reset the connection before the client has read the refusal.
constexpr auto kLingerLimit = std::chrono::seconds(2);
constexpr std::size_t kLingerBytes = 16 * 1024 * 1024;

bool IsMalformed(const ErrorCode& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

class Connection;

}  // namespace

namespace {

// The title answer names the bundle list that the content server holds.
Fixtures WithContentVersion(Fixtures fixtures, const ContentStore& content) {
    const std::optional<ContentVersion> version = content.Version();
    const Json::JsonObject* found = ObjectAt(fixtures.titleInfo, "clientVersionData");
    if (!version || found == nullptr) {
        return fixtures;
    }
    Json::JsonObject clientVersion = *found;
    Put(clientVersion, "latestAssetBundleVersion", Integer(version->version));
    Put(clientVersion, "latestAssetBundleHash", Text(version->hash));
    Put(fixtures.titleInfo, "clientVersionData", Object(std::move(clientVersion)));
    return fixtures;
}

}  // namespace

struct Server::State {
    explicit State(ServerOptions options)
        : keys(ServerKeys::Load(options.keyFolder)),
          content(options.contentFolder),
          fixtures(WithContentVersion(Fixtures::Load(options.fixtureFolder), content)),
          room(ReadRoomInfo(fixtures.multiplayerRoom)),
          api(fixtures,
              options.dataFolder.empty() ? std::filesystem::path()
                                         : options.dataFolder / kPlayersDatabase,
              std::move(options.clock)),
          requestedPort(options.port),
          onAcceptFailure(std::move(options.onAcceptFailure)),
          endpoint(keys, api, faults, log, std::move(options.onRequest)) {}

    ServerKeys keys;
    ContentStore content;
    FaultTable faults;
    RequestLog log;
    Fixtures fixtures;
    MultiplayerRoom::RoomInfo room;  // what each multiplayer connection's room starts from
    GameApi api;
    std::uint16_t requestedPort;
    std::function<void(const std::string&)> onAcceptFailure;
    Endpoint endpoint;

    asio::io_context io;
    std::optional<ssl::context> tls;
    std::optional<listener::Listener> listener;
    std::thread thread;
};

namespace {

class Connection : public listener::Session, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Server::State& server)
        : stream(beast::tcp_stream(std::move(socket)), *server.tls),
          timer(stream.get_executor()),
          server(server) {}

    void Start() {
        beast::get_lowest_layer(stream).expires_after(kIdleLimit);
        stream.async_handshake(ssl::stream_base::server,
                               [self = shared_from_this()](const ErrorCode& error) {
                                   if (!error) {
                                       self->Read();
                                   }
                               });
    }

    void Stop() override {
        timer.cancel();
        beast::get_lowest_layer(stream).close();
    }

private:
    void Read() {
        parser.emplace();
        parser->header_limit(kHeaderLimit);
        parser->body_limit(kMaxPlainBytes);
        beast::get_lowest_layer(stream).expires_after(kIdleLimit);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                             self->OnRead(error);
                         });
    }

    void OnRead(const ErrorCode& error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            Refuse(413);
            return;
        }
        if (IsMalformed(error)) {
            Refuse(400);
            return;
        }
        if (error) {
            Stop();
            return;
        }
        const auto& message = parser->get();
        if (beast::websocket::is_upgrade(message)) {
            Upgrade();
            return;
        }
        IncomingRequest request;
        request.method = std::string(message.method_string());
        request.target = std::string(message.target());
        for (const auto& field : message) {
            request.headers.emplace_back(std::string(field.name_string()),
                                         std::string(field.value()));
        }
        request.body = message.body();
        const bool keepAlive = message.keep_alive();
        if (std::optional<OutgoingAnswer> content = server.content.Serve(request)) {
            // A content file fails on demand: an HTTP status, a stall or a dropped connection.
            if (std::optional<Fault> fault = server.faults.Take(NormalizePath(request.target))) {
                if (fault->kind == Fault::Kind::Drop) {
                    BreakOff();
                    return;
                }
                if (fault->kind == Fault::Kind::Status) {
                    content = OutgoingAnswer{fault->status, ""};
                }
                if (fault->kind == Fault::Kind::Delay) {
                    content->delaySeconds = fault->delaySeconds;
                }
            }
            WriteWhenDue(std::move(*content), keepAlive);
            return;
        }
        OutgoingAnswer answer = server.endpoint.Serve(request);
        if (answer.drop) {
            BreakOff();
            return;
        }
        WriteWhenDue(std::move(answer), keepAlive);
    }

    void WriteWhenDue(OutgoingAnswer answer, bool keepAlive) {
        if (answer.delaySeconds <= 0) {
            Write(std::move(answer), keepAlive);
            return;
        }
        // Held past the client's time-out; the connection stays open meanwhile.
        beast::get_lowest_layer(stream).expires_never();
        timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(answer.delaySeconds)));
        timer.async_wait([self = shared_from_this(), answer = std::move(answer),
                          keepAlive](const ErrorCode& error) mutable {
            if (!error) {
                self->Write(std::move(answer), keepAlive);
            }
        });
    }

    // The multiplayer endpoint: only for the token of a signed-in player's session; any other
    // upgrade gets an HTTP refusal and the connection ends.
    void Upgrade() {
        const auto& message = parser->get();
        const std::string target(message.target());
        if (NormalizePath(target) != kMultiplayerPath) {
            Write({404, ""}, false);
            return;
        }
        const std::optional<std::string> token = MultiplayerToken(target);
        const std::optional<std::int32_t> userNo =
            token ? server.api.SessionUserNo(*token) : std::nullopt;
        if (!userNo) {
            Write({401, ""}, false);
            return;
        }
        RunMultiplayer(stream, message, MultiplayerRoom(server.room, *userNo), shared_from_this());
    }

    // Answers a request that cannot be read on, then closes without losing the answer.
    // An answer that breaks off: its head promises more body than comes before the connection
    // closes. (A connection closed before any answer would be tried again by the client's
    // HTTP layer on its own.)
    void BreakOff() {
        auto text = std::make_shared<std::string>(
            "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\nbroken off");
        asio::async_write(
            stream, asio::buffer(*text),
            [self = shared_from_this(), text](const ErrorCode&, std::size_t) { self->Stop(); });
    }

    void Refuse(int status) {
        auto response = Response({status, ""}, false);
        http::async_write(
            stream, *response,
            [self = shared_from_this(), response](const ErrorCode& error, std::size_t) {
                if (error) {
                    self->Stop();
                } else {
                    self->Linger();
                }
            });
    }

    // Ends the sending side and drops what the client still sends until it stops, so that
    // the close does not reset the connection and discard the answer on the client's side.
    void Linger() {
        auto& tcpStream = beast::get_lowest_layer(stream);
        ErrorCode ignored;
        tcpStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        tcpStream.expires_after(kLingerLimit);
        Drain();
    }

    void Drain() {
        beast::get_lowest_layer(stream).async_read_some(
            asio::buffer(scratch),
            [self = shared_from_this()](const ErrorCode& error, std::size_t bytes) {
                self->drained += bytes;
                if (error || self->drained > kLingerBytes) {
                    self->Stop();
                } else {
                    self->Drain();
                }
            });
    }

    static std::shared_ptr<http::response<http::string_body>> Response(OutgoingAnswer answer,
                                                                       bool keepAlive) {
        auto response = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(answer.status), 11);
        response->set(http::field::content_type, "text/plain; charset=utf-8");
        response->set(http::field::cache_control, "no-store");
        response->body() = std::move(answer.body);
        response->keep_alive(keepAlive);
        response->prepare_payload();
        return response;
    }

    void Write(OutgoingAnswer answer, bool keepAlive) {
        auto response = Response(std::move(answer), keepAlive);
        beast::get_lowest_layer(stream).expires_after(kIdleLimit);
        http::async_write(
            stream, *response,
            [self = shared_from_this(), response](const ErrorCode& error, std::size_t) {
                if (error || !response->keep_alive()) {
                    self->Stop();
                } else {
                    self->Read();
                }
            });
    }

    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer timer;
    Server::State& server;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::array<char, 16 * 1024> scratch;
    std::size_t drained = 0;
};

}  // namespace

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
        state->listener.emplace(
            state->io, std::move(listening), [s = state.get()](tcp::socket socket) {
                auto connection = std::make_shared<Connection>(std::move(socket), *s);
                connection->Start();
                return connection;
            });
    } catch (const boost::system::system_error& e) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                                 e.code().message());
    }
    state->listener->Start();
    state->thread = std::thread([s = state.get()] { s->io.run(); });
}

Server::~Server() {
    asio::post(state->io, [s = state.get()] { s->listener->Stop(); });
    state->thread.join();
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
    return localserver::ClientSettingsJson(state->keys, Port());
}

std::filesystem::path Server::WriteClientSettings() const {
    return localserver::WriteClientSettings(state->keys, Port());
}

}  // namespace localserver
