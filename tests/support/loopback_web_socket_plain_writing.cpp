/*
 * Instantiates the action queue and the data writes for plain TCP, while WriteControl is only
 * referenced.
 */
#include "tests/support/loopback_web_socket_writing.h"

namespace engine::loopback::web_socket_detail {

template void WebSocketConnection<beast::tcp_stream>::Do(Action);
template void WebSocketConnection<beast::tcp_stream>::Pump();
template void WebSocketConnection<beast::tcp_stream>::Write(const Action&);

}  // namespace engine::loopback::web_socket_detail
