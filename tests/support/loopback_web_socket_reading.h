#pragma once

// Reading an open connection's messages: the definitions of the connection's members that
// instantiate these operations, for the units that instantiate them.
#include "tests/support/loopback_web_socket_connection.h"

namespace engine::loopback::web_socket_detail {

template <class Stream>
void WebSocketConnection<Stream>::Read() {
    socket.async_read(readBuffer,
                      [self = this->shared_from_this()](const ErrorCode& e, std::size_t) {
                          if (e) {
                              return;
                          }
                          const auto data = self->readBuffer.cdata();
                          const auto* begin = static_cast<const std::uint8_t*>(data.data());
                          std::vector<std::uint8_t> message(begin, begin + data.size());
                          self->readBuffer.consume(self->readBuffer.size());
                          {
                              std::lock_guard lock(self->server.mutex);
                              self->server.received.push_back(message);
                          }
                          self->Do({ActionKind::Send, std::move(message)});
                          self->Read();
                      });
}

}  // namespace engine::loopback::web_socket_detail
