/*
 * Emits the start of the WebSocket handshake without TLS.
 */
#include "engine/net/web_socket_beast_opening.h"

namespace engine::web_socket_detail {

template void BeastSession<false>::StartWebSocketHandshake();

}  // namespace engine::web_socket_detail
