/*
 * Connects a play's callbacks to the web socket client, so that room messages arrive as
 * MultiRoomEvents calls and the play's own messages go out through the same client. Listen stores
 * the callbacks in a shared events object and registers one handler per message kind; each handler
 * holds that object weakly through Forward, so it falls silent once the link is destroyed. The
 * send methods and Close share the client pointer: after Close it is null and further sends do
 * nothing.
 */
#include "Scenes/Game/Multi/MultiRoomLink.h"

#include <utility>

#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyAckSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestAckReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleTimeupReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomCloseReceiveProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"

namespace Zavel::Scenes::Game {

namespace WebSocket = Zavel::Common::Network::WebSocket;
namespace RoomProtocol = WebSocket::Protocol;
using WebSocket::WebSocketAPI;

namespace {

// A handler that calls the event while the link lives.
template <class T, class F>
std::function<void(const T&)> Forward(const std::shared_ptr<MultiRoomEvents>& events, F pick) {
    // The client keeps the handlers it is given, so a shared pointer captured here would keep the
    // events alive past the link and messages would still reach a finished play.
    std::weak_ptr<MultiRoomEvents> weak = events;
    return [weak, pick](const T& data) {
        // The lock also holds the events for the length of the call, so a callback that destroys
        // the link does not destroy the function it is running in.
        if (auto alive = weak.lock()) {
            pick(*alive, data);
        }
    };
}

// A play may leave callbacks unset; invoking an empty std::function throws std::bad_function_call,
// so an unset one is skipped.
void Call(const std::function<void()>& f) {
    if (f) {
        f();
    }
}

}  // namespace

WebSocketRoomLink::WebSocketRoomLink(std::shared_ptr<Client> clientValue)
    : client(std::move(clientValue)) {}

WebSocketRoomLink::~WebSocketRoomLink() {
    // The room's handlers stay registered on the client; the events they reach go with the link.
    events.reset();
}

// The new callbacks are moved into the existing events object instead of a new one, so handlers
// registered by an earlier Listen on this link see them too. Without a client they are stored and
// nothing is registered.
void WebSocketRoomLink::Listen(MultiRoomEvents value) {
    *events = std::move(value);
    if (!client) {
        return;
    }
    client->SetReceiveAction<RoomProtocol::PuzzleStartRequestAckReceiveProtocol>(
        WebSocketAPI::puzzle_start_request_ack,
        Forward<RoomProtocol::PuzzleStartRequestAckReceiveProtocol>(
            events, [](MultiRoomEvents& e, const auto&) { Call(e.onStartRequestAck); }));
    client->SetReceiveAction<RoomProtocol::PuzzleStartReadyReceiveProtocol>(
        WebSocketAPI::puzzle_start_ready,
        Forward<RoomProtocol::PuzzleStartReadyReceiveProtocol>(
            events, [](MultiRoomEvents& e, const auto&) { Call(e.onStartReady); }));
    // The start message is read with the same protocol type as the ready message; the API value
    // alone tells the two apart, and neither callback takes the data.
    client->SetReceiveAction<RoomProtocol::PuzzleStartReadyReceiveProtocol>(
        WebSocketAPI::puzzle_start,
        Forward<RoomProtocol::PuzzleStartReadyReceiveProtocol>(
            events, [](MultiRoomEvents& e, const auto&) { Call(e.onStart); }));
    client->SetReceiveAction<RoomProtocol::PuzzleInfoReceiveProtocol>(
        WebSocketAPI::puzzle_info, Forward<RoomProtocol::PuzzleInfoReceiveProtocol>(
                                       events, [](MultiRoomEvents& e, const auto& d) {
                                           // The callbacks that take data can't go through Call,
                                           // so they make the same check for an unset function
                                           // here.
                                           if (e.onPuzzleInfo) {
                                               e.onPuzzleInfo(d);
                                           }
                                       }));
    client->SetReceiveAction<RoomProtocol::DropoutReceiveProtocol>(
        WebSocketAPI::dropout, Forward<RoomProtocol::DropoutReceiveProtocol>(
                                   events, [](MultiRoomEvents& e, const auto& d) {
                                       if (e.onDropout) {
                                           e.onDropout(d);
                                       }
                                   }));
    client->SetReceiveAction<RoomProtocol::PuzzleTimeupReceiveProtocol>(
        WebSocketAPI::puzzle_timeup,
        Forward<RoomProtocol::PuzzleTimeupReceiveProtocol>(
            events, [](MultiRoomEvents& e, const auto&) { Call(e.onTimeUp); }));
    client->SetReceiveAction<RoomProtocol::RoomCloseReceiveProtocol>(
        WebSocketAPI::room_close,
        Forward<RoomProtocol::RoomCloseReceiveProtocol>(
            events, [](MultiRoomEvents& e, const auto&) { Call(e.onRoomClose); }));
}

void WebSocketRoomLink::SendStartRequest() {
    if (client) {
        client->SendData(WebSocketAPI::puzzle_start_request,
                         RoomProtocol::PuzzleStartRequestSendProtocol{});
    }
}

void WebSocketRoomLink::SendStartReadyAck() {
    if (client) {
        client->SendData(WebSocketAPI::puzzle_start_ready_ack,
                         RoomProtocol::PuzzleStartReadyAckSendProtocol{});
    }
}

void WebSocketRoomLink::SendPuzzleData(const PuzzleData& data) {
    if (client) {
        client->SendData(WebSocketAPI::puzzle_data, data);
    }
}

// Disconnects only when the client's state is not None, then gives up this link's share of it. A
// second Close finds a null client and does nothing. The events stay until the link itself is
// destroyed.
void WebSocketRoomLink::Close() {
    if (client && client->State() != WebSocket::WebSocketClient::EState::None) {
        client->Disconnect();
    }
    client.reset();
}

}  // namespace Zavel::Scenes::Game
