/*
 * Builds connections over TLS from the server's context, which must be set, as it is dereferenced
 * unchecked; Open calls this only when it is.
 */
#include "tests/support/loopback_web_socket_connection.h"

namespace engine::loopback::web_socket_detail {

std::shared_ptr<Connection> OpenTls(LoopbackWebSocketServer::State& server, tcp::socket socket) {
    return std::make_shared<WebSocketConnection<beast::ssl_stream<beast::tcp_stream>>>(
        server, beast::tcp_stream(std::move(socket)), *server.tls);
}

}  // namespace engine::loopback::web_socket_detail
