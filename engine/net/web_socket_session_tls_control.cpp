/*
 * Emits the ping and close writers for the session with TLS.
 */
#include "engine/net/web_socket_beast_writing.h"

namespace engine::web_socket_detail {

template void BeastSession<true>::WritePing();
template void BeastSession<true>::WriteClose();

}  // namespace engine::web_socket_detail
