#include "tools/localserver/multiplayer_session.h"

#include <utility>

#include "tools/localserver/multiplayer_connection.h"

namespace localserver {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

// The largest multiplayer message taken in.
constexpr std::size_t kMaxMultiplayerMessage = 1024 * 1024;

}  // namespace

MultiplayerConnection::MultiplayerConnection(TlsStream& stream, MultiplayerHub& hub,
                                             std::mutex& hubMutex, MultiplayerHub::Player player,
                                             std::shared_ptr<listener::Session> connection,
                                             const ConnectionLimits& limits)
    : socket(stream),
      hub(hub),
      hubMutex(hubMutex),
      player(std::move(player)),
      connection(std::move(connection)),
      limits(limits),
      idle(stream.get_executor()) {}

void MultiplayerConnection::Accept(const UpgradeRequest& upgrade) {
    beast::get_lowest_layer(socket).expires_never();
    socket.binary(true);
    // The handshake's limit only: with pings off, the stream's own idle limit would end even
    // a busy socket once it ran out. Silence is watched here (WatchIdle).
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeouts.idle_timeout = websocket::stream_base::none();
    socket.set_option(timeouts);
    socket.read_message_max(kMaxMultiplayerMessage);
    // A weak hold: the callback lives in the stream, which the connection owns.
    socket.control_callback([weak = weak_from_this()](websocket::frame_type, beast::string_view) {
        if (const auto self = weak.lock()) {
            self->lastHeard = std::chrono::steady_clock::now();
        }
    });
    socket.async_accept(upgrade, [self = shared_from_this()](const ErrorCode& error) {
        if (error) {
            self->connection->Stop();
        } else {
            self->lastHeard = std::chrono::steady_clock::now();
            self->WatchIdle();
            self->Read();
        }
    });
}

void RunMultiplayer(TlsStream& stream, const UpgradeRequest& upgrade, MultiplayerHub& hub,
                    std::mutex& hubMutex, MultiplayerHub::Player player,
                    std::shared_ptr<listener::Session> connection, const ConnectionLimits& limits) {
    std::make_shared<MultiplayerConnection>(stream, hub, hubMutex, std::move(player),
                                            std::move(connection), limits)
        ->Accept(upgrade);
}

}  // namespace localserver
