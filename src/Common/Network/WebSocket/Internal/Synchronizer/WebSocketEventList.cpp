/*
 * Keeps posted events in arrival order under one lock, until the main thread takes the whole list,
 * dispatches it and puts back what was not handled.
 */
#include "Common/Network/WebSocket/Internal/Synchronizer/WebSocketEventList.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

void WebSocketEventList::AddEvent(Dispatcher::WebSocketEventType eventType) {
    AddEvent(eventType, std::monostate{});
}

void WebSocketEventList::AddEvent(Dispatcher::WebSocketEventType eventType, EventParamValue e) {
    const std::lock_guard guard(lock);
    eventTypeList.push_back({eventType, std::move(e)});
}

bool WebSocketEventList::IsContainsEventList(Dispatcher::WebSocketEventType eventType) const {
    const std::lock_guard guard(lock);
    return std::any_of(eventTypeList.begin(), eventTypeList.end(),
                       [eventType](const EventInfo& info) { return info.type == eventType; });
}

void WebSocketEventList::TakeAll(std::vector<EventInfo>& into) {
    // Done before locking, so that destroying old events does not hold up a thread that is
    // posting.
    into.clear();
    const std::lock_guard guard(lock);
    eventTypeList.swap(into);
}

void WebSocketEventList::PutBackInFront(std::vector<EventInfo> events) {
    if (events.empty()) {
        return;
    }
    const std::lock_guard guard(lock);
    // With A and B put back while C has arrived, the list becomes A, B, C, so a kept event is not
    // overtaken.
    eventTypeList.insert(eventTypeList.begin(), std::make_move_iterator(events.begin()),
                         std::make_move_iterator(events.end()));
}

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
