/*
 * Emits the sending side of the session without TLS, from queueing and pumping messages to the
 * completions of their writes.
 */
#include "engine/net/web_socket_beast_writing.h"

namespace engine::web_socket_detail {

template void BeastSession<false>::Queue(Outgoing, WebSocketFailure);
template void BeastSession<false>::Pump();
template void BeastSession<false>::WriteMessage(Outgoing&);
template void BeastSession<false>::OnWritten(const ErrorCode&, WebSocketFailure);
template void BeastSession<false>::OnCloseSent(const ErrorCode&);

}  // namespace engine::web_socket_detail
