/*
 * Compiles the reading half of the plain HTTP connection and starts one on an accepted socket.
 */
#include "tests/support/loopback_http_connection.h"

namespace engine::loopback::http_detail {

template void HttpConnection<beast::tcp_stream>::Read();

std::shared_ptr<listener::Session> OpenPlain(LoopbackHttpServer::State& server,
                                             tcp::socket socket) {
    auto connection = std::make_shared<HttpConnection<beast::tcp_stream>>(
        beast::tcp_stream(std::move(socket)), server);
    // Only after make_shared, since Read calls shared_from_this at once.
    connection->Start();
    return connection;
}

}  // namespace engine::loopback::http_detail
