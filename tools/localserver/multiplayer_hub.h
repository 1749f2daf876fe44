#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/Common/Network/WebSocket/Protocol/Data/MatchingUser.h"
#include "src/Common/Network/WebSocket/WebSocketAPI.h"
#include "tools/localserver/multiplayer_ledger.h"
#include "tools/localserver/multiplayer_peer.h"
#include "tools/localserver/multiplayer_room.h"
#include "tools/localserver/multiplayer_rules.h"

namespace localserver {

// Matching and the rooms behind the multiplayer endpoint: players waiting are grouped into
// rooms of two to four, told where their room is, and each connection that enters a room is
// that room's. One endpoint serves both, so that the address matching names is the server's
// own. Not locked: the server's I/O thread's, stepped by its timer (Tick).
class MultiplayerHub {
public:
    using Time = std::chrono::steady_clock::time_point;
    using WebSocketAPI = Zavel::Common::Network::WebSocket::WebSocketAPI;

    // Who opened a connection (its entry token's player).
    struct Player {
        std::int32_t userNo = 0;
        std::string nickName;
        std::string charaCardId;
    };

    MultiplayerHub(MultiplayerSettings settings, std::function<void(const RoomPlay&)> record,
                   MultiplayerLog log = {});

    // The room address that matching_done names.
    void SetRoomAddress(std::string ip, std::uint16_t port);

    // One message of a connection. Throws std::invalid_argument for a body that is not the
    // message's.
    void Receive(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player,
                 WebSocketAPI api, std::string_view json, Time now);
    // The connection ended: it leaves matching, or its room seat waits out the grace.
    void Leave(const MultiplayerPeer* peer, Time now);
    void Tick(Time now);

    std::size_t OpenRooms() const { return rooms.size(); }

private:
    struct Waiting {
        std::weak_ptr<MultiplayerPeer> peer;
        Player player;
        Time since;
    };

    void Join(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player, Time now);
    // room_enter: a player matched into no open room, or dropped from it, is let go.
    void Enter(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player, Time now);
    bool Seat(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player, Time now);
    void TellWaiting();
    void FormRoom(std::size_t size, Time now);

    MultiplayerSettings settings;
    std::function<void(const RoomPlay&)> record;
    MultiplayerLog log;
    std::string roomIp = "127.0.0.1";
    std::uint16_t roomPort = 0;
    std::vector<Waiting> waiting;  // longest waiting first
    std::vector<std::unique_ptr<MultiplayerRoom>> rooms;
    std::map<const MultiplayerPeer*, MultiplayerRoom*> entered;
    std::int64_t nextPlayId = 1;
};

}  // namespace localserver
