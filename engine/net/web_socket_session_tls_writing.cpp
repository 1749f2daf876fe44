/*
 * Emits the sending side of the session with TLS, from queueing and pumping messages to the
 * completions of their writes.
 */
#include "engine/net/web_socket_beast_writing.h"

namespace engine::web_socket_detail {

template void BeastSession<true>::Queue(Outgoing, WebSocketFailure);
template void BeastSession<true>::Pump();
template void BeastSession<true>::WriteMessage(Outgoing&);
template void BeastSession<true>::OnWritten(const ErrorCode&, WebSocketFailure);
template void BeastSession<true>::OnCloseSent(const ErrorCode&);

}  // namespace engine::web_socket_detail
