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

MultiplayerConnection::MultiplayerConnection(TlsStream& stream, MultiplayerRoom room,
                                             std::shared_ptr<listener::Session> connection)
    : socket(stream), room(std::move(room)), connection(std::move(connection)) {}

void MultiplayerConnection::Accept(const UpgradeRequest& upgrade) {
    beast::get_lowest_layer(socket).expires_never();
    socket.binary(true);
    socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    socket.read_message_max(kMaxMultiplayerMessage);
    socket.async_accept(upgrade, [self = shared_from_this()](const ErrorCode& error) {
        if (error) {
            self->connection->Stop();
        } else {
            self->Read();
        }
    });
}

void RunMultiplayer(TlsStream& stream, const UpgradeRequest& upgrade, MultiplayerRoom room,
                    std::shared_ptr<listener::Session> connection) {
    std::make_shared<MultiplayerConnection>(stream, std::move(room), std::move(connection))
        ->Accept(upgrade);
}

}  // namespace localserver
