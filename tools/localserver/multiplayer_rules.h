#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "src/Common/Json/JsonValue.h"
#include "src/Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"

namespace localserver {

// How matching and rooms behave: the "rules" of multiplayer_room.json.
struct MultiplayerRules {
    using Duration = std::chrono::steady_clock::duration;

    Duration smallRoomWait = std::chrono::seconds(10);  // before fewer than four play
    Duration handshake = std::chrono::seconds(30);      // to ask, then to answer ready
    Duration dropoutGrace = std::chrono::seconds(10);   // a lost connection keeps the seat
    Duration closeAfterTimeUp = std::chrono::seconds(120);
    // What one member's reports may carry: score per second of play, hits per report, the
    // size of a support.
    std::int64_t scorePerSecondMax = 100000;
    std::int32_t hitsPerReportMax = 1;
    std::int32_t supportSizeMax = 99;
    // Hits a holder may have made for each second it has held the big block. Each hit is a
    // deleted list with an explosion beside the big block: the board takes one exploded block a
    // frame, blocks an explosion brings to their size wait half a second at least before they go
    // off, a chain makes one exploding block and deletes a block each 0.05 s at best, and the
    // big block has to fall in before it takes any. Ten a second over a whole turn is beyond a
    // real play, while a batch of reports sent as a turn begins counts nothing.
    std::int32_t hitsPerSecondMax = 10;
    // The most one hit grows the big block on the holder's board: the deleted list's explosion
    // bonus, one for each of the board's four list sizes it reaches, and a passive's bonus on
    // top. The board bursts the big block at its largest size, so a burst counts only once the
    // hits of the turn could have grown it there.
    std::int32_t bigFuboGrowthPerHitMax = 10;
};

// One line of what matching and the rooms did (a room formed, a report counted, a member
// dropped, a time-up, a close), for the server's log; no token or secret in it.
using MultiplayerLog = std::function<void(const std::string&)>;

struct MultiplayerSettings {
    using Room = Zavel::Common::Network::WebSocket::Protocol::RoomInfoReceiveProtocol;
    Room room;  // what each room starts from
    MultiplayerRules rules;
};

// The room settings and rules of the multiplayer_room.json fixture; throws std::runtime_error
// when they do not fit.
MultiplayerSettings ReadMultiplayerSettings(const Zavel::Common::Json::JsonObject& fixture);

}  // namespace localserver
