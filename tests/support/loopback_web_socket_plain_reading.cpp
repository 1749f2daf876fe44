/*
 * Instantiates Read, the echoing receive loop, for plain TCP.
 */
#include "tests/support/loopback_web_socket_reading.h"

namespace engine::loopback::web_socket_detail {

template void WebSocketConnection<beast::tcp_stream>::Read();

}  // namespace engine::loopback::web_socket_detail
