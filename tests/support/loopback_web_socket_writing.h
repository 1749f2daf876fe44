/*
 * Runs a connection's actions strictly in the order they were queued. Do appends one, Pump starts
 * the front one once the connection is open and idle, and Done removes it and pumps again. The
 * queue has no lock, so all of this must stay on the event loop's thread.
 */
#pragma once

// The actions on an open connection, one write at a time: the definitions of the connection's
// members that instantiate these operations, for the units that instantiate them.
#include "tests/support/loopback_web_socket_connection.h"

namespace engine::loopback::web_socket_detail {

template <class Stream>
void WebSocketConnection<Stream>::Do(Action action) {
    actions.push_back(std::move(action));
    Pump();
}

template <class Stream>
void WebSocketConnection<Stream>::Pump() {
    if (!open || busy || actions.empty()) {
        return;
    }
    busy = true;
    // The action stays in the queue until Done, because the asynchronous writes point into its
    // bytes. Appending to a deque leaves this reference valid.
    Action& next = actions.front();
    switch (next.kind) {
        case ActionKind::Send:
        case ActionKind::Raw:
        case ActionKind::RawTcp:
            Write(next);
            break;
        case ActionKind::Ping:
        case ActionKind::Close:
            WriteControl(next);
            break;
        case ActionKind::Drop: {
            ErrorCode ignored;
            // A linger time of zero makes the close reset the TCP connection instead of ending it
            // in the normal way. The error is ignored, as the socket may already be closed.
            beast::get_lowest_layer(socket).socket().set_option(asio::socket_base::linger(true, 0),
                                                                ignored);
            Stop();
            Done();
            break;
        }
    }
}

template <class Stream>
void WebSocketConnection<Stream>::Write(const Action& action) {
    // Errors are dropped, so a failed write still lets the queue move on.
    const auto done = [self = this->shared_from_this()](const ErrorCode&, std::size_t) {
        self->Done();
    };
    if (action.kind == ActionKind::Send) {
        socket.async_write(asio::buffer(action.bytes), done);
    } else if (action.kind == ActionKind::Raw) {
        asio::async_write(socket.next_layer(), asio::buffer(action.bytes), done);
    } else {
        // Goes below the TLS layer, so a TLS client receives bytes that were never encrypted; on a
        // plain stream this has the same effect as Raw.
        asio::async_write(beast::get_lowest_layer(socket).socket(), asio::buffer(action.bytes),
                          done);
    }
}

template <class Stream>
void WebSocketConnection<Stream>::WriteControl(const Action& action) {
    const auto done = [self = this->shared_from_this()](const ErrorCode&) { self->Done(); };
    if (action.kind == ActionKind::Ping) {
        socket.async_ping({}, done);
    } else {
        socket.async_close(websocket::close_reason(action.code), done);
    }
}

}  // namespace engine::loopback::web_socket_detail
