/*
 * Instantiates the handshake and refused-upgrade members for plain TCP and builds those
 * connections. AfterTls calls Accept through its extern declaration, which keeps Beast's accept
 * out of this unit's compile.
 */
#include "tests/support/loopback_web_socket_opening.h"

namespace engine::loopback::web_socket_detail {

template void WebSocketConnection<beast::tcp_stream>::Start();
template void WebSocketConnection<beast::tcp_stream>::AfterTls();
template void WebSocketConnection<beast::tcp_stream>::ReadUpgrade();
template void WebSocketConnection<beast::tcp_stream>::AnswerUpgrade();

std::shared_ptr<Connection> OpenPlain(LoopbackWebSocketServer::State& server, tcp::socket socket) {
    return std::make_shared<WebSocketConnection<beast::tcp_stream>>(
        server, beast::tcp_stream(std::move(socket)));
}

}  // namespace engine::loopback::web_socket_detail
