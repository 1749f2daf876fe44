#include "tools/localserver/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tools/localserver/client_settings.h"
#include "tools/localserver/endpoint.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/fixtures.h"

namespace localserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::uint32_t kHeaderLimit = 64 * 1024;
constexpr auto kIdleLimit = std::chrono::seconds(120);

class Connection;

}  // namespace

struct Server::State {
    explicit State(ServerOptions options)
        : keys(ServerKeys::Load(options.keyFolder)),
          api(Fixtures::Load(options.fixtureFolder)),
          requestedPort(options.port),
          endpoint(keys, api, faults, log, std::move(options.onRequest)) {}

    ServerKeys keys;
    FaultTable faults;
    RequestLog log;
    GameApi api;
    std::uint16_t requestedPort;
    Endpoint endpoint;

    asio::io_context io;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    std::uint16_t port = 0;
    std::thread thread;
    // Server thread only.
    std::vector<std::weak_ptr<Connection>> connections;

    void Accept();
};

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Server::State& server)
        : stream(beast::tcp_stream(std::move(socket)), server.tls),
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

    void Stop() {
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
            Write({413, ""}, false);
            return;
        }
        if (error) {
            Stop();
            return;
        }
        const auto& message = parser->get();
        IncomingRequest request;
        request.method = std::string(message.method_string());
        request.target = std::string(message.target());
        for (const auto& field : message) {
            request.headers.emplace_back(std::string(field.name_string()),
                                         std::string(field.value()));
        }
        request.body = message.body();
        const bool keepAlive = message.keep_alive();
        OutgoingAnswer answer = server.endpoint.Serve(request);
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

    void Write(OutgoingAnswer answer, bool keepAlive) {
        auto response = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(answer.status), 11);
        response->set(http::field::content_type, "text/plain; charset=utf-8");
        response->set(http::field::cache_control, "no-store");
        response->body() = std::move(answer.body);
        response->keep_alive(keepAlive);
        response->prepare_payload();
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
};

}  // namespace

void Server::State::Accept() {
    acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
        if (error) {
            return;
        }
        std::erase_if(connections, [](const auto& weak) { return weak.expired(); });
        auto connection = std::make_shared<Connection>(std::move(socket), *this);
        connections.push_back(connection);
        connection->Start();
        Accept();
    });
}

Server::Server(ServerOptions options) : state(std::make_shared<State>(std::move(options))) {
    const std::uint16_t port = state->requestedPort;
    try {
        state->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                               ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                               ssl::context::no_tlsv1_1);
        state->tls.use_certificate_chain(asio::buffer(state->keys.tlsCertificatePem));
        state->tls.use_private_key(asio::buffer(state->keys.tlsKeyPem), ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("TLS certificate or key unusable in " +
                                 state->keys.folder.string());
    }
    try {
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
        state->acceptor.open(endpoint.protocol());
        state->acceptor.set_option(tcp::acceptor::reuse_address(true));
        state->acceptor.bind(endpoint);
        state->acceptor.listen();
    } catch (const boost::system::system_error& e) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                                 e.code().message());
    }
    state->port = state->acceptor.local_endpoint().port();
    state->Accept();
    state->thread = std::thread([s = state.get()] { s->io.run(); });
}

Server::~Server() {
    asio::post(state->io, [s = state.get()] {
        s->acceptor.close();
        for (const auto& weak : s->connections) {
            if (const auto connection = weak.lock()) {
                connection->Stop();
            }
        }
    });
    state->thread.join();
}

std::uint16_t Server::Port() const {
    return state->port;
}

std::string Server::BaseAddress() const {
    return "https://127.0.0.1:" + std::to_string(state->port) + "/";
}

std::string Server::ReviewBaseAddress() const {
    return BaseAddress() + "review/";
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
    return localserver::ClientSettingsJson(state->keys, state->port);
}

std::filesystem::path Server::WriteClientSettings() const {
    return localserver::WriteClientSettings(state->keys, state->port);
}

}  // namespace localserver
