#pragma once

// Reading an open connection: the definitions of the session's members that
// instantiate these operations, for the units that instantiate them.
#include "engine/net/web_socket_beast_session.h"

namespace engine::web_socket_detail {

template <bool kTls>
void BeastSession<kTls>::Read() {
    socket->async_read_some(
        asio::buffer(receiveBuffer),
        [self = this->shared_from_this()](const ErrorCode& error, std::size_t bytes) {
            self->OnRead(error, bytes);
        });
}

template <bool kTls>
void BeastSession<kTls>::OnRead(const ErrorCode& error, std::size_t bytes) {
    if (phase == Phase::Ended) {
        return;
    }
    if (error) {
        OnReadFailed(error);
        return;
    }
    if (bytes > 0) {
        message.emplace_back(receiveBuffer.begin(),
                             receiveBuffer.begin() + static_cast<std::ptrdiff_t>(bytes));
    }
    if (socket->is_message_done() && !message.empty()) {
        Call(callbacks.onMessages, std::exchange(message, {}));
    }
    if (phase != Phase::Ended) {
        Read();
    }
}

template <bool kTls>
void BeastSession<kTls>::OnReadFailed(const ErrorCode& error) {
    if (error == websocket::error::closed) {
        EndClosed(phase == Phase::Closing ? WebSocketCloseReason::Graceful
                                          : WebSocketCloseReason::Server);
    } else if (IsTimeout(error)) {
        EndClosed(WebSocketCloseReason::Timeout);
    } else if (error.category() == asio::error::get_ssl_category() &&
               ERR_GET_REASON(error.value()) == SSL_R_APPLICATION_DATA_AFTER_CLOSE_NOTIFY) {
        // Beast answers a broken or oversized frame with a close frame and
        // a TLS shutdown; the peer's reply to that close then trips the
        // shutdown, and this is the error that comes back.
        EndFailed(WebSocketFailure::ReceiveFailed,
                  "receiving from " + Peer() +
                      " failed: the stream broke the WebSocket protocol or a size limit");
    } else if (error.category() == asio::error::get_ssl_category()) {
        EndFailed(WebSocketFailure::TlsError,
                  "TLS failure on the link to " + Peer() + ": " + error.message());
    } else {
        // A reset, an end of stream without a close frame, or a frame that
        // breaks the protocol.
        EndFailed(WebSocketFailure::ReceiveFailed,
                  "receiving from " + Peer() + " failed: " + error.message());
    }
}

}  // namespace engine::web_socket_detail
