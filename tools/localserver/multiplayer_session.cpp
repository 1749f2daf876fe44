#include "tools/localserver/multiplayer_session.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace localserver {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

// The largest multiplayer message taken in.
constexpr std::size_t kMaxMultiplayerMessage = 1024 * 1024;
// Answers waiting for a client that sends without reading; beyond this the connection ends.
constexpr std::size_t kMaxMultiplayerOutbox = 1024;

class MultiplayerSession : public std::enable_shared_from_this<MultiplayerSession> {
public:
    MultiplayerSession(TlsStream& stream, MultiplayerRoom room,
                       std::shared_ptr<listener::Session> connection)
        : socket(stream), room(std::move(room)), connection(std::move(connection)) {}

    void Accept(const UpgradeRequest& upgrade) {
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

private:
    // Each message goes to the room; its answers are sent in order. A stream that cannot be
    // read on ends the connection.
    void Read() {
        buffer.clear();
        socket.async_read(buffer, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
            if (error) {
                self->connection->Stop();
            } else {
                self->OnMessage();
            }
        });
    }

    void OnMessage() {
        const auto data = buffer.cdata();
        std::vector<engine::Bytes> answers;
        try {
            answers = room.Receive(
                engine::ByteView(static_cast<const std::uint8_t*>(data.data()), data.size()));
        } catch (const std::exception&) {
            connection->Stop();
            return;
        }
        for (auto& answer : answers) {
            outbox.push_back(std::move(answer));
        }
        if (outbox.size() > kMaxMultiplayerOutbox) {
            connection->Stop();
            return;
        }
        if (!writing) {
            Write();
        }
        Read();
    }

    // One message in flight at a time, as the WebSocket stream requires.
    void Write() {
        if (outbox.empty()) {
            writing = false;
            return;
        }
        writing = true;
        socket.async_write(boost::asio::buffer(outbox.front()),
                           [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                               if (error) {
                                   self->connection->Stop();
                                   return;
                               }
                               self->outbox.pop_front();
                               self->Write();
                           });
    }

    websocket::stream<TlsStream&> socket;
    beast::flat_buffer buffer;
    MultiplayerRoom room;
    std::shared_ptr<listener::Session> connection;
    std::deque<engine::Bytes> outbox;
    bool writing = false;
};

}  // namespace

void RunMultiplayer(TlsStream& stream, const UpgradeRequest& upgrade, MultiplayerRoom room,
                    std::shared_ptr<listener::Session> connection) {
    std::make_shared<MultiplayerSession>(stream, std::move(room), std::move(connection))
        ->Accept(upgrade);
}

}  // namespace localserver
