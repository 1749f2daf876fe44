/*
 * Compiles the connection-opening steps of the session template with TLS and supplies the factory
 * for such sessions. Beside the steps that the plain session also instantiates, this one has
 * VerifyPeerName, which returns a verdict rather than nothing.
 */
#include <utility>

#include "engine/net/web_socket_beast_opening.h"

namespace engine::web_socket_detail {

template void BeastSession<true>::DoConnect();
template void BeastSession<true>::OnResolved(const ErrorCode&, const tcp::resolver::results_type&);
template void BeastSession<true>::OnTcpConnected(const ErrorCode&);
template bool BeastSession<true>::VerifyPeerName();
template void BeastSession<true>::OnTlsDone(const ErrorCode&);
template void BeastSession<true>::OnWebSocketDone(const ErrorCode&);

std::shared_ptr<WebSocketSession> MakeTlsSession(std::optional<UrlParts> where,
                                                 const WebSocketSettings& settings,
                                                 const WebSocketCallbacks& callbacks) {
    // The by-value `where` is moved on into the new session.
    return std::make_shared<BeastSession<true>>(std::move(where), settings, callbacks);
}

}  // namespace engine::web_socket_detail
