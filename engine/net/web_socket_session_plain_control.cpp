/*
 * Emits the ping and close writers for the session without TLS.
 */
#include "engine/net/web_socket_beast_writing.h"

namespace engine::web_socket_detail {

template void BeastSession<false>::WritePing();
template void BeastSession<false>::WriteClose();

}  // namespace engine::web_socket_detail
