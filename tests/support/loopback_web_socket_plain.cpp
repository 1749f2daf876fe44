#include "tests/support/loopback_web_socket_connection.h"

namespace engine::loopback::web_socket_detail {

std::shared_ptr<Connection> OpenPlain(LoopbackWebSocketServer::State& server, tcp::socket socket) {
    return std::make_shared<WebSocketConnection<beast::tcp_stream>>(
        server, beast::tcp_stream(std::move(socket)));
}

}  // namespace engine::loopback::web_socket_detail
