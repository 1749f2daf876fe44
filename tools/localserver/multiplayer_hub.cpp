/*
 * Groups waiting players into rooms and routes each connection's messages to the room it sits in.
 * A matching request puts the player in the queue; a full group forms a room at once, and a
 * smaller one is formed by Tick after a wait. Members are told the room's address and then enter
 * it, which links their connection to the room in `entered`. Rooms are owned by `rooms`, and
 * `entered` holds bare pointers to them, so its entries must go before their room does.
 */
#include "tools/localserver/multiplayer_hub.h"

#include <algorithm>
#include <utility>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Network/WebSocket/Protocol/MatchingDoneReceiveProtocol.h"
#include "src/Common/Network/WebSocket/Protocol/MatchingReceiveProtocol.h"

namespace localserver {
namespace {

namespace Protocol = Zavel::Common::Network::WebSocket::Protocol;
using Zavel::Common::Json::JsonConverter;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;

// Join forms a room as soon as this many wait, so fewer than this many are left waiting when it
// returns.
constexpr std::size_t kRoomMembersMax = 4;
// One player alone is not put in a room, however long the wait.
constexpr std::size_t kRoomMembersMin = 2;

}  // namespace

MultiplayerHub::MultiplayerHub(MultiplayerSettings settings,
                               std::function<void(const RoomPlay&)> record, MultiplayerLog log)
    : settings(std::move(settings)), record(std::move(record)), log(std::move(log)) {}

// To be set before rooms are formed: FormRoom copies the address into each matching_done, and the
// port is 0 until then.
void MultiplayerHub::SetRoomAddress(std::string ip, std::uint16_t port) {
    roomIp = std::move(ip);
    roomPort = port;
}

void MultiplayerHub::Receive(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player,
                             WebSocketAPI api, std::string_view json, Time now) {
    switch (api) {
        case WebSocketAPI::matching:
            Join(peer, player, now);
            break;
        case WebSocketAPI::room_enter:
            Enter(peer, player, now);
            break;
        default:
            // A client that lost its link reconnects and carries on where it was: its player's
            // seat takes the new connection.
            if (entered.contains(peer.get()) || Seat(peer, player, now)) {
                entered[peer.get()]->Receive(player.userNo, api, json, now);
            }
            break;
    }
}

void MultiplayerHub::Join(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player,
                          Time now) {
    // A player asks once; a new connection of the same player takes the place over.
    const auto same = std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& w) {
        return w.player.userNo == player.userNo;
    });
    if (same != waiting.end()) {
        // Only the connection is replaced: the player keeps the place in the queue and the
        // original `since`, so reconnecting does not restart the wait.
        same->peer = peer;
    } else {
        waiting.push_back({peer, player, now});
    }
    // Sent before a room is formed, so the player who fills it and the others see the complete
    // list ahead of matching_done.
    TellWaiting();
    if (waiting.size() >= kRoomMembersMax) {
        FormRoom(kRoomMembersMax, now);
    }
}

void MultiplayerHub::TellWaiting() {
    Protocol::MatchingReceiveProtocol list;
    for (const Waiting& w : waiting) {
        list.matchingMemberList.push_back({w.player.userNo, w.player.nickName, ""});
    }
    const engine::Bytes frame =
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::matching, JsonConverter::ToJson(list));
    for (const Waiting& w : waiting) {
        // A connection already gone is skipped here, but its player stays in the list until Leave
        // sweeps it out.
        if (const auto peer = w.peer.lock()) {
            peer->Send(frame);
        }
    }
}

// Takes the `size` players at the front, those waiting longest; `size` must not exceed the number
// waiting.
void MultiplayerHub::FormRoom(std::size_t size, Time now) {
    Protocol::MatchingDoneReceiveProtocol done;
    done.ip = roomIp;
    done.port = roomPort;
    std::vector<MultiplayerRoom::PuzzleUser> members;
    for (std::size_t i = 0; i < size; ++i) {
        const Player& player = waiting[i].player;
        done.matchingMemberList.push_back({player.userNo, player.nickName, ""});
        MultiplayerRoom::PuzzleUser member;
        member.userNo = player.userNo;
        member.nickName = player.nickName;
        member.charaCardId = player.charaCardId;
        members.push_back(std::move(member));
    }
    const engine::Bytes frame = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::matching_done,
                                                                    JsonConverter::ToJson(done));
    for (std::size_t i = 0; i < size; ++i) {
        if (const auto peer = waiting[i].peer.lock()) {
            peer->Send(frame);
        }
    }
    // Only after the sends above, which still reach the members' connections through `waiting`.
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(size));
    // The log line has to come before the room is made, since that moves `members` away and
    // advances nextPlayId.
    if (log) {
        std::string line = "room " + std::to_string(nextPlayId) + " formed:";
        for (const auto& member : members) {
            line += " " + std::to_string(member.userNo);
        }
        log(line);
    }
    rooms.push_back(std::make_unique<MultiplayerRoom>(nextPlayId++, settings, std::move(members),
                                                      now, record, log));
    // Those left behind have moved up, so they are sent the shortened list.
    if (!waiting.empty()) {
        TellWaiting();
    }
}

void MultiplayerHub::Enter(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player,
                           Time now) {
    if (!Seat(peer, player, now)) {
        peer->Close();
    }
}

bool MultiplayerHub::Seat(const std::shared_ptr<MultiplayerPeer>& peer, const Player& player,
                          Time now) {
    // The newest room of the player is the one it was matched into.
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
        if ((*it)->Seats(player.userNo)) {
            // A refusal by the newest room is final; older rooms that may still seat the player
            // are not tried.
            if (!(*it)->Enter(player.userNo, peer, now)) {
                return false;
            }
            // The peer's address serves as the key, so Leave must be called when a connection
            // ends; otherwise a later peer at the same address would be taken for this one.
            entered[peer.get()] = it->get();
            return true;
        }
    }
    return false;
}

void MultiplayerHub::Leave(const MultiplayerPeer* peer, Time now) {
    const auto before = waiting.size();
    // Matches by connection, not by player: when a player has already rejoined on a new
    // connection, the end of the old one does not remove the place. Entries whose connection has
    // expired are swept out too.
    std::erase_if(waiting, [&](const Waiting& w) {
        const auto held = w.peer.lock();
        return !held || held.get() == peer;
    });
    if (waiting.size() != before) {
        TellWaiting();
    }
    if (const auto it = entered.find(peer); it != entered.end()) {
        it->second->Leave(peer, now);
        entered.erase(it);
    }
}

void MultiplayerHub::Tick(Time now) {
    // The front entry has waited longest, so its time decides for the group. With a wait of 10
    // seconds, players who joined at 0 and 7 seconds get their room at the first tick from second
    // 10 on.
    if (waiting.size() >= kRoomMembersMin &&
        now >= waiting.front().since + settings.rules.smallRoomWait) {
        FormRoom(std::min(waiting.size(), kRoomMembersMax), now);
    }
    for (const auto& room : rooms) {
        room->Tick(now);
    }
    // Before the rooms are erased, because this check reads each room through its pointer.
    std::erase_if(entered, [](const auto& entry) { return entry.second->Closed(); });
    std::erase_if(rooms, [](const auto& room) { return room->Closed(); });
}

}  // namespace localserver
