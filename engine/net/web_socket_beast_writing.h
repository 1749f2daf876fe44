/*
 * Writes messages, pings and the close frame one at a time from the outgoing queue. Queue()
 * appends an item and calls Pump(), which starts the front item unless a write is running;
 * OnWritten() removes it and pumps again until the queue is empty. A finished close ends the
 * session instead. The queue and the writing flag need no lock because they are used on the event
 * loop's thread only.
 */
#pragma once

// An open connection's messages, pings and close: the definitions of the session's members that
// instantiate these operations, for the units that instantiate them.
#include "engine/net/web_socket_beast_session.h"

namespace engine::web_socket_detail {

template <bool kTls>
void BeastSession<kTls>::Queue(Outgoing item, WebSocketFailure refusal) {
    if (phase == Phase::Ended) {
        Report(WebSocketFailure::AlreadyDisconnected, "this socket has closed");
        return;
    }
    // CloseGracefully() sets Closing before it queues the close, so nothing lines up behind the
    // close frame, while items queued earlier still go out first. A refused item is dropped and
    // the connection stays as it was.
    if (phase != Phase::Open) {
        Report(refusal,
               phase == Phase::Closing ? "this socket is closing" : "this socket is not open yet");
        return;
    }
    outgoing.push_back(std::move(item));
    Pump();
}

template <bool kTls>
void BeastSession<kTls>::Pump() {
    if (writing || outgoing.empty() || phase == Phase::Ended) {
        return;
    }
    writing = true;
    Outgoing& next = outgoing.front();
    switch (next.kind) {
        case OutgoingKind::Binary:
            WriteMessage(next);
            break;
        case OutgoingKind::Ping:
            WritePing();
            break;
        case OutgoingKind::Close:
            WriteClose();
            break;
    }
}

template <bool kTls>
void BeastSession<kTls>::WriteMessage(Outgoing& item) {
    // The buffer refers to the item's bytes without copying them; items pushed behind it do not
    // move it, as a deque keeps its elements in place.
    socket->async_write(asio::buffer(item.bytes),
                        [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
                            self->OnWritten(error, WebSocketFailure::SendFailed);
                        });
}

template <bool kTls>
void BeastSession<kTls>::WritePing() {
    socket->async_ping({}, [self = this->shared_from_this()](const ErrorCode& error) {
        self->OnWritten(error, WebSocketFailure::PingFailed);
    });
}

template <bool kTls>
void BeastSession<kTls>::WriteClose() {
    socket->async_close(
        websocket::close_code::normal,
        [self = this->shared_from_this()](const ErrorCode& error) { self->OnCloseSent(error); });
}

template <bool kTls>
void BeastSession<kTls>::OnWritten(const ErrorCode& error, WebSocketFailure failure) {
    writing = false;
    // End() has emptied the queue by then, so front() below would have no element to refer to.
    if (phase == Phase::Ended) {
        return;
    }
    if (error) {
        EndFailed(failure, "writing to " + Peer() + " failed: " + error.message());
        return;
    }
    // The bytes are moved out before pop_front() destroys the item, so that a later send can reuse
    // their room.
    if (outgoing.front().kind == OutgoingKind::Binary) {
        this->KeepSpent(std::move(outgoing.front().bytes));
    }
    outgoing.pop_front();
    Pump();
}

// async_close completes once the peer's close frame has arrived or the attempt has failed, so
// success means a finished handshake. The pending read may notice the close first and end the
// session; the phase check then prevents a second onClosed.
template <bool kTls>
void BeastSession<kTls>::OnCloseSent(const ErrorCode& error) {
    writing = false;
    if (phase == Phase::Ended) {
        return;
    }
    if (!error) {
        EndClosed(WebSocketCloseReason::Graceful);
    } else if (IsTimeout(error)) {
        EndClosed(WebSocketCloseReason::Timeout);
    } else {
        EndFailed(WebSocketFailure::SendFailed,
                  "closing the link to " + Peer() + " failed: " + error.message());
    }
}

}  // namespace engine::web_socket_detail
