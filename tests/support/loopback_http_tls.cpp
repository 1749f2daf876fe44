/*
 * Compiles the reading half of the TLS connection and starts one on an accepted socket, beginning
 * with the handshake.
 */
#include "tests/support/loopback_http_connection.h"

namespace engine::loopback::http_detail {

template void HttpConnection<beast::ssl_stream<beast::tcp_stream>>::Read();

std::shared_ptr<listener::Session> OpenTls(LoopbackHttpServer::State& server, tcp::socket socket) {
    using Stream = beast::ssl_stream<beast::tcp_stream>;
    auto connection = std::make_shared<HttpConnection<Stream>>(
        Stream(beast::tcp_stream(std::move(socket)), *server.tls), server);
    connection->Start();
    return connection;
}

}  // namespace engine::loopback::http_detail
