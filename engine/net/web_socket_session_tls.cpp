#include <utility>

#include "engine/net/web_socket_beast_session.h"

namespace engine::web_socket_detail {

std::shared_ptr<WebSocketSession> MakeTlsSession(std::optional<UrlParts> where,
                                                 const WebSocketSettings& settings,
                                                 const WebSocketCallbacks& callbacks) {
    return std::make_shared<BeastSession<true>>(std::move(where), settings, callbacks);
}

}  // namespace engine::web_socket_detail
