/*
 * Turns the callbacks of a socket into a list of events that another thread can wait for and
 * query. The closures from Callbacks build an event and append it under the mutex; the readers
 * work on copies of the list. Those closures hold a bare pointer to the recorder, so it must
 * outlive any socket that may still call them.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_socket_events.h"
#include "tests/support/wait_until.h"

namespace engine::loopback {

enum class SocketEventKind { Connected, Messages, Ping, Closed, Failed };

// Only the field that belongs to the kind is filled in: segments for Messages, reason for Closed,
// error for Failed. The others keep their defaults and mean nothing.
struct SocketEvent {
    SocketEventKind kind = SocketEventKind::Connected;
    WebSocketSegments segments;
    WebSocketCloseReason reason = WebSocketCloseReason::Forced;
    WebSocketError error;
    std::thread::id thread;
};

// Keeps what a socket reports, from the socket's thread, under a lock: the
// way the game's connector hands events to its main thread.
class SocketRecorder {
public:
    WebSocketCallbacks Callbacks() {
        WebSocketCallbacks callbacks;
        callbacks.onConnected = [this] { Add(Make(SocketEventKind::Connected)); };
        callbacks.onMessages = [this](WebSocketSegments segments) {
            SocketEvent event = Make(SocketEventKind::Messages);
            event.segments = std::move(segments);
            Add(std::move(event));
        };
        callbacks.onPing = [this] { Add(Make(SocketEventKind::Ping)); };
        callbacks.onClosed = [this](WebSocketCloseReason reason) {
            SocketEvent event = Make(SocketEventKind::Closed);
            event.reason = reason;
            Add(std::move(event));
        };
        callbacks.onFailed = [this](const WebSocketError& error) {
            SocketEvent event = Make(SocketEventKind::Failed);
            event.error = error;
            Add(std::move(event));
        };
        return callbacks;
    }

    // Returns a copy, so the lock is released before the caller looks at the events and the
    // socket's thread can go on adding.
    std::vector<SocketEvent> Events() const {
        std::lock_guard lock(mutex);
        return events;
    }

    std::vector<SocketEvent> Of(SocketEventKind kind) const {
        std::vector<SocketEvent> found;
        for (const SocketEvent& event : Events()) {
            if (event.kind == kind) {
                found.push_back(event);
            }
        }
        return found;
    }

    // Counts from the recorder's creation, not from this call: waiting for a second connection
    // needs a count of 2.
    bool WaitFor(SocketEventKind kind, std::size_t count = 1) const {
        return WaitUntil([&] { return Of(kind).size() >= count; });
    }

    // Every received byte, in order.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> bytes;
        for (const SocketEvent& event : Of(SocketEventKind::Messages)) {
            for (const auto& segment : event.segments) {
                bytes.insert(bytes.end(), segment.begin(), segment.end());
            }
        }
        return bytes;
    }

private:
    static SocketEvent Make(SocketEventKind kind) {
        SocketEvent event;
        event.kind = kind;
        // Make runs inside the callback, so this is the thread that delivered the event.
        event.thread = std::this_thread::get_id();
        return event;
    }

    void Add(SocketEvent event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    mutable std::mutex mutex;
    std::vector<SocketEvent> events;
};

}  // namespace engine::loopback
