#pragma once

// The loopback WebSocket server's connection. Beast's operations over a stream compile for
// minutes, so each stream type's handshakes, WebSocket accept, reading, writing and control
// frames are instantiated in units of their own
// (loopback_web_socket_{tls,plain}{,_accepting,_reading,_writing,_control}.cpp), from the
// definitions in loopback_web_socket_{opening,reading,writing}.h.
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

    void Start() override;

    void Do(Action action) override;

    void Stop() override { beast::get_lowest_layer(socket).close(); }

private:
    void AfterTls();

    // Beast's accept (loopback_web_socket_*_accepting.cpp).
    void Accept();

    // The refused upgrades: the client's request read as HTTP, and a wrong answer.
    void ReadUpgrade();
    void AnswerUpgrade();

    void Read();

    // Actions wait for this side's handshake to finish: the client may report
    // the connection open a moment before.
    void Pump();
    void Write(const Action& action);
    // The ping and the close frame (loopback_web_socket_*_control.cpp).
    void WriteControl(const Action& action);

    void Done() {
        busy = false;
        actions.pop_front();
        Pump();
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

// Each member defined outside the class is instantiated in one unit only. Without these
// declarations a unit that instantiates one member would also instantiate, from the same
// header, every member it calls, and the units would each compile most of the connection.
#define ZAVEL_LOOPBACK_CONNECTION_MEMBERS(Stream)                           \
    extern template void WebSocketConnection<Stream>::Start();              \
    extern template void WebSocketConnection<Stream>::AfterTls();           \
    extern template void WebSocketConnection<Stream>::Accept();             \
    extern template void WebSocketConnection<Stream>::ReadUpgrade();        \
    extern template void WebSocketConnection<Stream>::AnswerUpgrade();      \
    extern template void WebSocketConnection<Stream>::Read();               \
    extern template void WebSocketConnection<Stream>::Do(Action);           \
    extern template void WebSocketConnection<Stream>::Pump();               \
    extern template void WebSocketConnection<Stream>::Write(const Action&); \
    extern template void WebSocketConnection<Stream>::WriteControl(const Action&);
ZAVEL_LOOPBACK_CONNECTION_MEMBERS(beast::tcp_stream)
ZAVEL_LOOPBACK_CONNECTION_MEMBERS(beast::ssl_stream<beast::tcp_stream>)
#undef ZAVEL_LOOPBACK_CONNECTION_MEMBERS

std::shared_ptr<Connection> OpenTls(LoopbackWebSocketServer::State& server, tcp::socket socket);
std::shared_ptr<Connection> OpenPlain(LoopbackWebSocketServer::State& server, tcp::socket socket);

}  // namespace web_socket_detail
}  // namespace engine::loopback
