/*
 * Instantiates only Accept for TLS streams, in a unit of its own.
 */
#include "tests/support/loopback_web_socket_opening.h"

namespace engine::loopback::web_socket_detail {

template void WebSocketConnection<beast::ssl_stream<beast::tcp_stream>>::Accept();

}  // namespace engine::loopback::web_socket_detail
