/*
 * Takes a new socket either to an open WebSocket or to a deliberately wrong answer, as the
 * server's mode says. Start runs the TLS handshake where the stream has one, AfterTls picks the
 * branch, and Accept, or ReadUpgrade and then AnswerUpgrade, finishes it. The handlers hold a
 * shared pointer to the connection, and a failed step ends the chain without a retry. Only Accept
 * sets `open`, so actions queued earlier wait for it.
 */
#pragma once

// The handshakes and the refused upgrades: the definitions of the connection's members that
// instantiate these operations, for the units that instantiate them.
#include "tests/support/loopback_web_socket_connection.h"

namespace engine::loopback::web_socket_detail {

template <class Stream>
void WebSocketConnection<Stream>::Start() {
    // Returning before the TLS handshake leaves a TLS client waiting as well. No operation is
    // pending then, so the server's list of connections is what keeps the socket open.
    if (server.mode == WebSocketServerMode::MuteTcp) {
        return;
    }
    if constexpr (kTls) {
        socket.next_layer().async_handshake(ssl::stream_base::server,
                                            [self = this->shared_from_this()](const ErrorCode& e) {
                                                if (!e) {
                                                    self->AfterTls();
                                                }
                                            });
    } else {
        AfterTls();
    }
}

template <class Stream>
void WebSocketConnection<Stream>::AfterTls() {
    switch (server.mode) {
        case WebSocketServerMode::Echo:
        case WebSocketServerMode::Silent:
            Accept();
            break;
        case WebSocketServerMode::RefuseUpgrade:
        case WebSocketServerMode::WrongAcceptKey:
            ReadUpgrade();
            break;
        case WebSocketServerMode::MuteTcp:
            break;
    }
}

template <class Stream>
void WebSocketConnection<Stream>::Accept() {
    // Captures a plain `this`, since the socket that stores the callback is a member of this
    // connection and a shared pointer would form a cycle. Beast calls it during reads, so pings
    // are counted in Echo mode only.
    socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::ping) {
            ++server.pings;
        }
    });
    socket.async_accept([self = this->shared_from_this()](const ErrorCode& e) {
        if (e) {
            return;
        }
        ++self->server.accepted;
        self->socket.binary(true);
        self->open = true;
        self->Pump();
        if (self->server.mode == WebSocketServerMode::Echo) {
            self->Read();
        }
    });
}

template <class Stream>
void WebSocketConnection<Stream>::ReadUpgrade() {
    http::async_read(socket.next_layer(), buffer, upgrade,
                     [self = this->shared_from_this()](const ErrorCode& e, std::size_t) {
                         if (!e) {
                             self->AnswerUpgrade();
                         }
                     });
}

template <class Stream>
void WebSocketConnection<Stream>::AnswerUpgrade() {
    std::string answer = kWrongAccept;
    if (server.mode == WebSocketServerMode::RefuseUpgrade) {
        answer = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    // The bytes must outlive this call, so the handler shares their ownership until the write
    // ends.
    auto bytes = std::make_shared<std::string>(std::move(answer));
    asio::async_write(socket.next_layer(), asio::buffer(*bytes),
                      [self = this->shared_from_this(), bytes](const ErrorCode&, std::size_t) {});
}

}  // namespace engine::loopback::web_socket_detail
