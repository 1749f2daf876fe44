/*
 * Compiles the connection-opening steps of the session template without TLS and supplies the
 * factory for such sessions. The member bodies come from the included header; instantiating them
 * explicitly emits their code in this unit.
 */
#include <utility>

#include "engine/net/web_socket_beast_opening.h"

namespace engine::web_socket_detail {

template void BeastSession<false>::DoConnect();
template void BeastSession<false>::OnResolved(const ErrorCode&, const tcp::resolver::results_type&);
template void BeastSession<false>::OnTcpConnected(const ErrorCode&);
template void BeastSession<false>::OnTlsDone(const ErrorCode&);
template void BeastSession<false>::OnWebSocketDone(const ErrorCode&);

std::shared_ptr<WebSocketSession> MakePlainSession(std::optional<UrlParts> where,
                                                   const WebSocketSettings& settings,
                                                   const WebSocketCallbacks& callbacks) {
    // The by-value `where` is moved on, while the shared pointer hides the template from the
    // caller.
    return std::make_shared<BeastSession<false>>(std::move(where), settings, callbacks);
}

}  // namespace engine::web_socket_detail
