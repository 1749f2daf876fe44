/*
 * Passes connect, close and send calls down to the socket, and turns the socket's callbacks into
 * events posted to a synchronizer. The callbacks and the connector share one state holding the
 * connected flag, the lock and the synchronizer. SetSynchronizer has to come before Connect,
 * because an event posted while no synchronizer is set is dropped.
 */
#include "Common/Network/WebSocket/Internal/Connecctor/WebSocketConnector.h"

#include <utility>

namespace Zavel::Common::Network::WebSocket::Internal::Connecctor {

using Dispatcher::WebSocketEventType;

namespace {

// These end a connection or an attempt at one; the rest are errors.
bool IsConnectionLoss(engine::WebSocketFailure failure) {
    switch (failure) {
        case engine::WebSocketFailure::ConnectionFailed:
        case engine::WebSocketFailure::TlsHandshakeFailed:
        case engine::WebSocketFailure::WebSocketHandshakeFailed:
        case engine::WebSocketFailure::ReceiveFailed:
            return true;
        // A failure not listed above is reported as an Error event, so a new kind that ends the
        // connection has to be added to the list.
        default:
            return false;
    }
}

}  // namespace

void WebSocketConnector::Shared::Post(WebSocketEventType type, Synchronizer::EventParamValue e) {
    // Held through AddEvent as well, so once SetSynchronizer has returned, no event still goes to
    // the synchronizer it replaced.
    const std::lock_guard guard(lock);
    if (synchronizer) {
        synchronizer->AddEvent(type, std::move(e));
    }
}

WebSocketConnector::WebSocketConnector(std::string url, engine::TlsTrust trust)
    : url(std::move(url)) {
    settings.trust = std::move(trust);
}

// The socket's destructor waits out its callbacks; none runs after it.
WebSocketConnector::~WebSocketConnector() = default;

void WebSocketConnector::SetSynchronizer(
    std::shared_ptr<Synchronizer::IWebSocketSynchronizer> synchronizer) {
    const std::lock_guard guard(shared->lock);
    shared->synchronizer = std::move(synchronizer);
}

engine::WebSocketCallbacks WebSocketConnector::Callbacks() const {
    engine::WebSocketCallbacks callbacks;
    // A weak reference, so the callbacks do not keep the state alive; one that finds it gone does
    // nothing.
    std::weak_ptr<Shared> weak = shared;
    callbacks.onConnected = [weak] {
        if (auto state = weak.lock()) {
            // Set before the event is posted, so the flag is already up when the Connect handler
            // is reached.
            state->isConnected = true;
            state->Post(WebSocketEventType::Connect, std::monostate{});
        }
    };
    callbacks.onMessages = [weak](engine::WebSocketSegments segments) {
        if (auto state = weak.lock()) {
            // One event per segment, in the order received; a segment may hold part of a frame or
            // several, and joining them is left to the receiving side.
            for (auto& segment : segments) {
                state->Post(WebSocketEventType::Receive,
                            EventParam::WebSocketReceiveEventParam{std::move(segment)});
            }
        }
    };
    callbacks.onPing = [] {};
    callbacks.onClosed = [weak](engine::WebSocketCloseReason reason) {
        if (auto state = weak.lock()) {
            const char* name = engine::WebSocketCloseReasonName(reason);
            state->isConnected = false;
            state->Post(
                WebSocketEventType::Disconnect,
                EventParam::WebSocketCloseEventParam{static_cast<std::uint16_t>(reason), name});
        }
    };
    callbacks.onFailed = [weak](const engine::WebSocketError& error) {
        if (auto state = weak.lock()) {
            const char* name = engine::WebSocketFailureName(error.failure);
            state->isConnected = false;
            if (IsConnectionLoss(error.failure)) {
                // A failure brings no close reason, so the event carries the fixed code 1 and the
                // failure's name: ReceiveFailed arrives as a Disconnect, just as a close does.
                state->Post(WebSocketEventType::Disconnect,
                            EventParam::WebSocketCloseEventParam{1, name});
            } else {
                state->Post(WebSocketEventType::Error,
                            EventParam::WebSocketErrorEventParam{error, error.message});
            }
        }
    };
    return callbacks;
}

void WebSocketConnector::Connect() {
    if (socket) {
        // The old socket is destroyed only after its successor has been assigned. The url,
        // settings and callbacks are handed over just once, when the first socket is made.
        socket = socket->Reconnect();
    } else {
        socket = std::make_unique<engine::WebSocket>(url, settings, Callbacks());
        socket->Connect();
    }
}

void WebSocketConnector::Disconnect() {
    if (socket) {
        socket->Close();
    }
}

void WebSocketConnector::SendData(engine::Bytes data) {
    // Before the first Connect there is no socket, and the data is dropped without a report.
    if (socket) {
        socket->Send(std::move(data));
    }
}

engine::Bytes WebSocketConnector::TakeSpentBuffer() {
    return socket ? socket->TakeSpentBuffer() : engine::Bytes{};
}

}  // namespace Zavel::Common::Network::WebSocket::Internal::Connecctor
