#include "tests/support/loopback_http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <thread>

#include "tools/listener/listener.h"
#include "tools/listener/server_tls.h"

namespace engine::loopback {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

class Connection : public listener::Session {
public:
    virtual void Answer(const CannedAnswer& answer) = 0;
};

}  // namespace

struct LoopbackHttpServer::State {
    asio::io_context io;
    std::optional<ssl::context> tls;
    std::optional<listener::Listener> listener;
    HttpHandler handler;
    std::thread thread;

    mutable std::mutex mutex;
    std::vector<RecordedRequest> requests;
    std::vector<std::shared_ptr<Connection>> held;
    std::size_t mostHeld = 0;

    std::shared_ptr<listener::Session> Open(tcp::socket socket);
};

namespace {

template <class Stream>
class HttpConnection final : public Connection,
                             public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    HttpConnection(Stream stream, LoopbackHttpServer::State& server)
        : stream(std::move(stream)), server(server) {}

    void Start() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            stream.async_handshake(ssl::stream_base::server,
                                   [self = this->shared_from_this()](const ErrorCode& error) {
                                       if (error) {
                                           self->Stop();
                                       } else {
                                           self->Read();
                                       }
                                   });
        }
    }

    void Answer(const CannedAnswer& answer) override {
        auto response = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(answer.status), parser->get().version());
        response->body() = answer.body;
        response->keep_alive(parser->get().keep_alive());
        response->prepare_payload();
        http::async_write(
            stream, *response,
            [self = this->shared_from_this(), response](const ErrorCode& error, std::size_t) {
                if (error || !response->keep_alive()) {
                    self->Stop();
                } else {
                    self->Read();
                }
            });
    }

    void Stop() override { beast::get_lowest_layer(stream).close(); }

private:
    void Read() {
        parser.emplace();
        parser->body_limit(std::uint64_t{64} << 20);
        http::async_read(stream, buffer, *parser,
                         [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
                             self->OnRead(error);
                         });
    }

    void OnRead(const ErrorCode& error) {
        if (error) {
            Stop();
            return;
        }
        const auto& request = parser->get();
        RecordedRequest record;
        record.method = std::string(request.method_string());
        record.target = std::string(request.target());
        for (const auto& field : request) {
            record.headers.emplace_back(std::string(field.name_string()),
                                        std::string(field.value()));
        }
        record.body = request.body();
        const CannedAnswer answer = server.handler(record);
        {
            std::lock_guard lock(server.mutex);
            server.requests.push_back(std::move(record));
            if (answer.hold) {
                server.held.push_back(this->shared_from_this());
                server.mostHeld = std::max(server.mostHeld, server.held.size());
            }
        }
        if (!answer.hold) {
            Answer(answer);
        }
    }

    Stream stream;
    LoopbackHttpServer::State& server;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
};

}  // namespace

std::shared_ptr<listener::Session> LoopbackHttpServer::State::Open(tcp::socket socket) {
    if (tls) {
        using Stream = beast::ssl_stream<beast::tcp_stream>;
        auto connection = std::make_shared<HttpConnection<Stream>>(
            Stream(beast::tcp_stream(std::move(socket)), *tls), *this);
        connection->Start();
        return connection;
    }
    auto connection = std::make_shared<HttpConnection<beast::tcp_stream>>(
        beast::tcp_stream(std::move(socket)), *this);
    connection->Start();
    return connection;
}

const std::string* RecordedRequest::Find(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameText(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate* certificate, HttpHandler handler)
    : state(std::make_shared<State>()) {
    state->handler = std::move(handler);
    if (certificate != nullptr) {
        state->tls.emplace(listener::ServerTls(certificate->certificatePem, certificate->keyPem));
    }
    state->listener.emplace(
        state->io, listener::ListenerOptions{},
        [s = state.get()](tcp::socket socket) { return s->Open(std::move(socket)); });
    state->listener->Start();
    state->thread = std::thread([s = state.get()] { s->io.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    asio::post(state->io, [s = state.get()] {
        s->listener->Stop();
        std::lock_guard lock(s->mutex);
        s->held.clear();
    });
    state->thread.join();
}

std::uint16_t LoopbackHttpServer::Port() const {
    return state->listener->Port();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return UrlFor("127.0.0.1", path);
}

std::string LoopbackHttpServer::UrlFor(const std::string& host, const std::string& path) const {
    return std::string(state->tls ? "https://" : "http://") + host + ":" + std::to_string(Port()) +
           path;
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(state->mutex);
    return state->requests;
}

std::size_t LoopbackHttpServer::HeldCount() const {
    std::lock_guard lock(state->mutex);
    return state->held.size();
}

std::size_t LoopbackHttpServer::MostHeld() const {
    std::lock_guard lock(state->mutex);
    return state->mostHeld;
}

void LoopbackHttpServer::ReleaseHeld(const CannedAnswer& answer) {
    asio::post(state->io, [s = state.get(), answer] {
        std::vector<std::shared_ptr<Connection>> held;
        {
            std::lock_guard lock(s->mutex);
            held.swap(s->held);
        }
        for (const auto& connection : held) {
            connection->Answer(answer);
        }
    });
}

struct RefusingLoopbackPort::Held {
    asio::io_context io;
    tcp::socket socket{io};
};

RefusingLoopbackPort::RefusingLoopbackPort() : held(std::make_unique<Held>()) {
    held->socket.open(tcp::v4());
    held->socket.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
}

RefusingLoopbackPort::~RefusingLoopbackPort() = default;

std::uint16_t RefusingLoopbackPort::Port() const {
    return held->socket.local_endpoint().port();
}

}  // namespace engine::loopback
