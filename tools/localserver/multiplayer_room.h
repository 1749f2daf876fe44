#pragma once

#include <cstdint>
#include <vector>

#include "engine/crypto/bytes.h"
#include "src/Common/Json/JsonValue.h"
#include "src/Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"

namespace localserver {

// What the multiplayer endpoint answers on one connection: a room of the one player whose
// session opened it, enough to enter, read the room state, start a play and report play data.
// Rooms of several players come with the multiplayer feature. Not locked: one connection's.
class MultiplayerRoom {
public:
    using RoomInfo = Zavel::Common::Network::WebSocket::Protocol::RoomInfoReceiveProtocol;

    // `room`: the room state of multiplayer_room.json; the player becomes its only member.
    MultiplayerRoom(RoomInfo room, std::int32_t userNo);

    // Takes one received message (a frame may be split over messages, or several joined in
    // one) and returns the frames to send back, in order. Throws WebSocketFrameError for a
    // broken frame and std::invalid_argument for a name that is no API name: the stream cannot
    // be read on after either.
    std::vector<engine::Bytes> Receive(engine::ByteView message);
    // Whether the last message left a frame unfinished, and whether that frame began in it.
    bool HasPartialFrame() const { return !rest.empty(); }
    bool PartialFrameIsNew() const { return partialIsNew; }

private:
    void Answer(std::string_view apiName, std::string_view json,
                std::vector<engine::Bytes>& answers);

    RoomInfo room;
    engine::Bytes rest;
    bool partialIsNew = false;
};

// The room state of the multiplayer_room.json fixture; throws std::runtime_error when it does
// not fit the record.
MultiplayerRoom::RoomInfo ReadRoomInfo(const Zavel::Common::Json::JsonObject& fixture);

}  // namespace localserver
