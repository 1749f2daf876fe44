/*
 * Waits in a task, then posts the timer's event to the synchronizer, which Init must have set
 * before Start is called.
 */
#include "Common/Network/WebSocket/Internal/Timer/WebSocketEventTimer.h"

#include <utility>

namespace Zavel::Common::Network::WebSocket::Internal::Timer {

void WebSocketEventTimer::Init(
    std::shared_ptr<Synchronizer::IWebSocketSynchronizer> eventSynchronizer) {
    synchronizer = std::move(eventSynchronizer);
}

// Stops a wait still running; an event already posted stays in the list.
void WebSocketEventTimer::RejectTimer() {
    StopTask(routine);
    routine = {};
}

void WebSocketEventTimer::Start(double seconds) {
    // Comes before the check for 0, so an immediate event also replaces a pending wait and the two
    // do not both post.
    RejectTimer();
    if (seconds <= 0) {
        synchronizer->AddEvent(eventType);
        return;
    }
    routine = StartTask(Wait(seconds));
}

engine::Task WebSocketEventTimer::Wait(double seconds) {
    co_await engine::WaitSeconds{seconds};
    synchronizer->AddEvent(eventType);
}

}  // namespace Zavel::Common::Network::WebSocket::Internal::Timer
