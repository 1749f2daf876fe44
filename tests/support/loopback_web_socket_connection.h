#pragma once

// The loopback WebSocket server's connection, for the two units that instantiate it, one
// stream type each (loopback_web_socket_tls.cpp, loopback_web_socket_plain.cpp): Beast's
// operations for both in one unit are slow to compile.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/loopback_web_socket_server.h"
#include "tools/listener/listener.h"

namespace engine::loopback {
namespace web_socket_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

enum class ActionKind { Send, Ping, Close, Raw, RawTcp, Drop };

struct Action {
    ActionKind kind;
    std::vector<std::uint8_t> bytes;
    std::uint16_t code = 0;
};

class Connection : public listener::Session {
public:
    virtual void Start() = 0;
    virtual void Do(Action action) = 0;
};

}  // namespace web_socket_detail

struct LoopbackWebSocketServer::State {
    using Connection = web_socket_detail::Connection;
    using Action = web_socket_detail::Action;
    using ActionKind = web_socket_detail::ActionKind;

    boost::asio::io_context io;
    std::optional<boost::asio::ssl::context> tls;
    std::optional<listener::Listener> listener;
    WebSocketServerMode mode = WebSocketServerMode::Echo;
    std::thread thread;

    std::atomic<int> accepted{0};
    std::atomic<int> pings{0};
    mutable std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> received;

    // Event loop thread only. Connections live until the server stops, so
    // that the modes that wait for nothing keep their sockets open.
    std::vector<std::shared_ptr<Connection>> connections;

    std::shared_ptr<listener::Session> Open(boost::asio::ip::tcp::socket socket);
    void Act(Action action) {
        boost::asio::post(io, [this, action = std::move(action)]() mutable {
            if (!connections.empty()) {
                connections.back()->Do(std::move(action));
            }
        });
    }
};

namespace web_socket_detail {

constexpr char kWrongAccept[] =
    "HTTP/1.1 101 Switching Protocols\r\n"
    "Upgrade: websocket\r\n"
    "Connection: Upgrade\r\n"
    "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n";

template <class Stream>
class WebSocketConnection final : public Connection,
                                  public std::enable_shared_from_this<WebSocketConnection<Stream>> {
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    template <class... Args>
    WebSocketConnection(LoopbackWebSocketServer::State& server, Args&&... args)
        : server(server), socket(std::forward<Args>(args)...) {}

    void Start() override {
        if (server.mode == WebSocketServerMode::MuteTcp) {
            return;
        }
        if constexpr (kTls) {
            socket.next_layer().async_handshake(
                ssl::stream_base::server, [self = this->shared_from_this()](const ErrorCode& e) {
                    if (!e) {
                        self->AfterTls();
                    }
                });
        } else {
            AfterTls();
        }
    }

    void Do(Action action) override {
        actions.push_back(std::move(action));
        Pump();
    }

    void Stop() override { beast::get_lowest_layer(socket).close(); }

private:
    void AfterTls() {
        auto self = this->shared_from_this();
        switch (server.mode) {
            case WebSocketServerMode::Echo:
            case WebSocketServerMode::Silent:
                socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
                    if (kind == websocket::frame_type::ping) {
                        ++server.pings;
                    }
                });
                socket.async_accept([self](const ErrorCode& e) {
                    if (e) {
                        return;
                    }
                    ++self->server.accepted;
                    self->socket.binary(true);
                    self->open = true;
                    self->Pump();
                    if (self->server.mode == WebSocketServerMode::Echo) {
                        self->Read();
                    }
                });
                break;
            case WebSocketServerMode::RefuseUpgrade:
            case WebSocketServerMode::WrongAcceptKey:
                http::async_read(socket.next_layer(), buffer, upgrade,
                                 [self](const ErrorCode& e, std::size_t) {
                                     if (!e) {
                                         self->AnswerUpgrade();
                                     }
                                 });
                break;
            case WebSocketServerMode::MuteTcp:
                break;
        }
    }

    void AnswerUpgrade() {
        std::string answer = kWrongAccept;
        if (server.mode == WebSocketServerMode::RefuseUpgrade) {
            answer = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        auto bytes = std::make_shared<std::string>(std::move(answer));
        asio::async_write(
            socket.next_layer(), asio::buffer(*bytes),
            [self = this->shared_from_this(), bytes](const ErrorCode&, std::size_t) {});
    }

    void Read() {
        socket.async_read(readBuffer,
                          [self = this->shared_from_this()](const ErrorCode& e, std::size_t) {
                              if (e) {
                                  return;
                              }
                              const auto data = self->readBuffer.cdata();
                              const auto* begin = static_cast<const std::uint8_t*>(data.data());
                              std::vector<std::uint8_t> message(begin, begin + data.size());
                              self->readBuffer.consume(self->readBuffer.size());
                              {
                                  std::lock_guard lock(self->server.mutex);
                                  self->server.received.push_back(message);
                              }
                              self->Do({ActionKind::Send, std::move(message)});
                              self->Read();
                          });
    }

    // Actions wait for this side's handshake to finish: the client may report
    // the connection open a moment before.
    void Pump() {
        if (!open || busy || actions.empty()) {
            return;
        }
        busy = true;
        Action& next = actions.front();
        auto self = this->shared_from_this();
        const auto done = [self](const ErrorCode&, std::size_t = 0) {
            self->busy = false;
            self->actions.pop_front();
            self->Pump();
        };
        switch (next.kind) {
            case ActionKind::Send:
                socket.async_write(asio::buffer(next.bytes), done);
                break;
            case ActionKind::Ping:
                socket.async_ping({}, [done](const ErrorCode& e) { done(e); });
                break;
            case ActionKind::Close:
                socket.async_close(websocket::close_reason(next.code),
                                   [done](const ErrorCode& e) { done(e); });
                break;
            case ActionKind::Raw:
                asio::async_write(socket.next_layer(), asio::buffer(next.bytes), done);
                break;
            case ActionKind::RawTcp:
                asio::async_write(beast::get_lowest_layer(socket).socket(),
                                  asio::buffer(next.bytes), done);
                break;
            case ActionKind::Drop: {
                ErrorCode ignored;
                beast::get_lowest_layer(socket).socket().set_option(
                    asio::socket_base::linger(true, 0), ignored);
                Stop();
                done(ignored);
                break;
            }
        }
    }

    LoopbackWebSocketServer::State& server;
    websocket::stream<Stream> socket;
    beast::flat_buffer buffer;
    beast::flat_buffer readBuffer;
    http::request<http::empty_body> upgrade;
    std::deque<Action> actions;
    bool open = false;
    bool busy = false;
};

std::shared_ptr<Connection> OpenTls(LoopbackWebSocketServer::State& server, tcp::socket socket);
std::shared_ptr<Connection> OpenPlain(LoopbackWebSocketServer::State& server, tcp::socket socket);

}  // namespace web_socket_detail
}  // namespace engine::loopback
