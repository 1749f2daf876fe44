#pragma once

#include <functional>
#include <memory>

#include "Common/Network/WebSocket/Protocol/DropoutReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"

namespace Zavel::Common::Network::WebSocket {
class WebSocketClient;
}

namespace Zavel::Scenes::Game {

// What the room sends the play, handed over once a frame by the connection's dispatch. A lost
// connection is the client's to mend: it reconnects into the same seat, or asks the player.
struct MultiRoomEvents {
    using PuzzleInfo = Zavel::Common::Network::WebSocket::Protocol::PuzzleInfoReceiveProtocol;
    using Dropout = Zavel::Common::Network::WebSocket::Protocol::DropoutReceiveProtocol;

    std::function<void()> onStartRequestAck;
    std::function<void()> onStartReady;
    std::function<void()> onStart;
    std::function<void(const PuzzleInfo&)> onPuzzleInfo;
    std::function<void(const Dropout&)> onDropout;
    std::function<void()> onTimeUp;
    std::function<void()> onRoomClose;
};

// The play's side of the room connection: the three messages it sends, and the close.
class IMultiRoomLink {
public:
    using PuzzleData = Zavel::Common::Network::WebSocket::Protocol::PuzzleDataSendProtocol;

    virtual ~IMultiRoomLink() = default;
    virtual void Listen(MultiRoomEvents events) = 0;
    virtual void SendStartRequest() = 0;
    virtual void SendStartReadyAck() = 0;
    virtual void SendPuzzleData(const PuzzleData& data) = 0;
    virtual void Close() = 0;
};

// The room connection that matching opened. Its handlers outlive no play: a message that
// arrives after the link is gone is dropped.
class WebSocketRoomLink : public IMultiRoomLink {
public:
    using Client = Zavel::Common::Network::WebSocket::WebSocketClient;

    explicit WebSocketRoomLink(std::shared_ptr<Client> client);
    ~WebSocketRoomLink() override;

    void Listen(MultiRoomEvents events) override;
    void SendStartRequest() override;
    void SendStartReadyAck() override;
    void SendPuzzleData(const PuzzleData& data) override;
    void Close() override;

private:
    std::shared_ptr<Client> client;
    std::shared_ptr<MultiRoomEvents> events = std::make_shared<MultiRoomEvents>();
};

}  // namespace Zavel::Scenes::Game
