#include <boost/asio/buffer.hpp>

#include "tools/localserver/multiplayer_connection.h"

namespace localserver {
namespace {

using ErrorCode = boost::system::error_code;

}  // namespace

void MultiplayerConnection::Write() {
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

}  // namespace localserver
