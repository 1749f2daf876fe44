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
    // What queued up meanwhile goes as one message, one TLS record and one send instead of one
    // each: the frames carry their own lengths, and the client reads any number from a message.
    sending.clear();
    for (const engine::Bytes& frame : outbox) {
        sending.insert(sending.end(), frame.begin(), frame.end());
    }
    outbox.clear();
    socket.async_write(boost::asio::buffer(sending),
                       [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                           if (error) {
                               self->connection->Stop();
                               return;
                           }
                           self->Write();
                       });
}

}  // namespace localserver
