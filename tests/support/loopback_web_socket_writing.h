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
    Action& next = actions.front();
    auto self = this->shared_from_this();
    const auto done = [self](const ErrorCode&, std::size_t = 0) {
        self->busy = false;
        self->actions.pop_front();
        self->Pump();
    };
    switch (next.kind) {
        case ActionKind::Send:
            socket.async_write(asio::buffer(next.bytes), done);
            break;
        case ActionKind::Ping:
            socket.async_ping({}, [done](const ErrorCode& e) { done(e); });
            break;
        case ActionKind::Close:
            socket.async_close(websocket::close_reason(next.code),
                               [done](const ErrorCode& e) { done(e); });
            break;
        case ActionKind::Raw:
            asio::async_write(socket.next_layer(), asio::buffer(next.bytes), done);
            break;
        case ActionKind::RawTcp:
            asio::async_write(beast::get_lowest_layer(socket).socket(), asio::buffer(next.bytes),
                              done);
            break;
        case ActionKind::Drop: {
            ErrorCode ignored;
            beast::get_lowest_layer(socket).socket().set_option(asio::socket_base::linger(true, 0),
                                                                ignored);
            Stop();
            done(ignored);
            break;
        }
    }
}

}  // namespace engine::loopback::web_socket_detail
