#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "src/Common/Network/WebSocket/Protocol/Data/PuzzleUser.h"
#include "src/Common/Network/WebSocket/WebSocketAPI.h"
#include "tools/localserver/multiplayer_ledger.h"
#include "tools/localserver/multiplayer_peer.h"
#include "tools/localserver/multiplayer_rules.h"

namespace localserver {

// One room of two to four members playing together: the start handshake, the shared score,
// fever and big block, the time-up and the close, on a clock its owner steps (Tick). Each
// member's report is bounded here; the clients are not trusted with the room's state. Not
// locked: the server's I/O thread's.
class MultiplayerRoom {
public:
    using Time = std::chrono::steady_clock::time_point;
    using PuzzleUser = Zavel::Common::Network::WebSocket::Protocol::Data::PuzzleUser;
    using WebSocketAPI = Zavel::Common::Network::WebSocket::WebSocketAPI;

    // `members` in room order; `record` is told each member's play at the time-up.
    MultiplayerRoom(std::int64_t playId, const MultiplayerSettings& settings,
                    std::vector<PuzzleUser> members, Time now,
                    std::function<void(const RoomPlay&)> record, MultiplayerLog log = {});

    bool Seats(std::int32_t userNo) const;
    // Seats a member's connection: its first, or a new one within the grace; false for a
    // member dropped or a room closed.
    bool Enter(std::int32_t userNo, const std::shared_ptr<MultiplayerPeer>& peer, Time now);
    // One message of a seated member. Throws std::invalid_argument for a body that is not
    // the message's.
    void Receive(std::int32_t userNo, WebSocketAPI api, std::string_view json, Time now);
    // The member's connection ended; the seat waits out the grace.
    void Leave(const MultiplayerPeer* peer, Time now);
    void Tick(Time now);
    bool Closed() const { return phase == Phase::Closed; }

private:
    enum class Phase { Handshake, Playing, TimeUp, Closed };
    struct Member {
        PuzzleUser user;
        std::weak_ptr<MultiplayerPeer> peer;
        std::optional<Time> goneSince;
        bool dropped = false;
        bool requested = false;
        bool ready = false;
        std::int32_t hits = 0;
        std::int32_t supports = 0;
        // How long it held the big block in the turns before the current one.
        Time::duration held{};
    };

    Member* Find(std::int32_t userNo);
    void Send(Member& member, engine::Bytes frame);
    void SendAll(const engine::Bytes& frame);
    void AnswerRoomInfo(Member& member);
    void Report(Member& member, std::string_view json, Time now);
    void SendPuzzleInfo(std::vector<std::pair<std::int32_t, std::int32_t>> supports, Time now);
    void StepHandshake(Time now);
    void Drop(Member& member, Time now);
    // The next seat after `index` still playing; `index` itself when it is the only one.
    std::size_t NextAlive(std::size_t index) const;
    void PassBigBlock(std::size_t to, Time now);
    // The big block bursts: counted, back to the room's size and on to the next member.
    void BurstBigBlock(Time now);
    // The holder's hits its time holding allows beyond those already counted.
    std::int64_t HitsAllowed(const Member& member, Time now) const;
    // The hits of the turn could have grown the big block on the holder's board to its burst.
    bool CouldHaveBurst() const;
    bool AnyAlive() const;
    std::int32_t FeverGauge(Time now) const;
    void Close();
    void Log(const std::string& line) const;

    std::int64_t playId;
    MultiplayerSettings::Room settings;
    MultiplayerRules rules;
    std::vector<Member> members;
    std::function<void(const RoomPlay&)> record;
    MultiplayerLog log;
    Phase phase = Phase::Handshake;
    Time formedAt;
    std::optional<Time> readySentAt;
    Time startedAt;
    Time closeAt;
    std::int64_t totalScore = 0;
    std::int64_t feverPoints = 0;
    std::optional<Time> feverEndsAt;
    std::int32_t bigBlockSize = 0;
    std::int32_t bursts = 0;
    std::size_t holder = 0;
    // The holder's hits counted on the big block since it came to it, and its size then.
    std::int32_t turnHits = 0;
    std::int32_t turnStartSize = 0;
    Time holderSince;
};

}  // namespace localserver
