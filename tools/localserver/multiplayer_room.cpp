/*
 * Moves a room from handshake to playing, time-up and closed, driven by Receive for what members
 * send and Tick for what time brings. Report bounds each figure a member sends, adds it to the
 * shared totals and answers everyone through SendPuzzleInfo. Seats are marked dropped, not erased,
 * so holder, an index into members, stays valid throughout. Time comes from the now passed in, and
 * deadlines take effect when Tick is called, not before.
 */
#include "tools/localserver/multiplayer_room.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Network/WebSocket/Protocol/DropoutReceiveProtocol.h"
#include "src/Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "src/Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"

namespace localserver {
namespace {

namespace WebSocket = Zavel::Common::Network::WebSocket;
using WebSocket::WebSocketAPI;
using WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
using Zavel::Common::Json::JsonConverter;

// The shared fever gauge in thousandths of a full one.
constexpr std::int64_t kFullGauge = 1000;

template <class T>
engine::Bytes Frame(WebSocketAPI api, const T& body) {
    return WebSocketDataAnalyzer::MakeSendData(api, JsonConverter::ToJson(body));
}

engine::Bytes EmptyFrame(WebSocketAPI api) {
    return WebSocketDataAnalyzer::MakeSendData(api, "{}");
}

}  // namespace

// There must be at least one user, as the holder's seat is indexed without a check. Scores start
// from zero whatever the caller passed, so totalScore stays the sum of the members' scores.
MultiplayerRoom::MultiplayerRoom(std::int64_t playId, const MultiplayerSettings& settings,
                                 std::vector<PuzzleUser> users, Time now,
                                 std::function<void(const RoomPlay&)> record, MultiplayerLog log)
    : playId(playId),
      settings(settings.room),
      rules(settings.rules),
      record(std::move(record)),
      log(std::move(log)),
      formedAt(now),
      bigBlockSize(settings.room.bigFuboSize) {
    for (PuzzleUser& user : users) {
        user.score = 0;
        Member member;
        member.user = std::move(user);
        members.push_back(std::move(member));
    }
}

bool MultiplayerRoom::Seats(std::int32_t userNo) const {
    return std::any_of(members.begin(), members.end(),
                       [&](const Member& member) { return member.user.userNo == userNo; });
}

MultiplayerRoom::Member* MultiplayerRoom::Find(std::int32_t userNo) {
    for (Member& member : members) {
        if (member.user.userNo == userNo) {
            return &member;
        }
    }
    return nullptr;
}

bool MultiplayerRoom::Enter(std::int32_t userNo, const std::shared_ptr<MultiplayerPeer>& peer,
                            Time) {
    Member* member = Find(userNo);
    if (member == nullptr || member->dropped || Closed()) {
        return false;
    }
    // A member's newer connection is the one in use.
    if (const auto old = member->peer.lock(); old && old != peer) {
        old->Close();
    }
    // Set after the old connection is closed, so that even if closing it leads straight to Leave,
    // the seat ends up with the new peer and no goneSince.
    member->peer = peer;
    member->goneSince.reset();
    return true;
}

// Matches by address, so the peer must still be alive here: an expired weak pointer locks to null
// and matches no seat. A holder that leaves keeps the big block until Tick drops it.
void MultiplayerRoom::Leave(const MultiplayerPeer* peer, Time now) {
    for (Member& member : members) {
        const auto held = member.peer.lock();
        if (!member.dropped && held && held.get() == peer) {
            member.peer.reset();
            member.goneSince = now;
        }
    }
}

void MultiplayerRoom::Send(Member& member, engine::Bytes frame) {
    if (const auto peer = member.peer.lock(); peer && !member.dropped) {
        peer->Send(std::move(frame));
    }
}

void MultiplayerRoom::SendAll(const engine::Bytes& frame) {
    for (Member& member : members) {
        Send(member, frame);
    }
}

void MultiplayerRoom::Receive(std::int32_t userNo, WebSocketAPI api, std::string_view json,
                              Time now) {
    Member* member = Find(userNo);
    if (member == nullptr || member->dropped || Closed()) {
        return;
    }
    switch (api) {
        case WebSocketAPI::room_info:
            AnswerRoomInfo(*member);
            break;
        case WebSocketAPI::puzzle_start_request:
            if (phase == Phase::Handshake && !member->requested) {
                member->requested = true;
                // The ack goes out before StepHandshake, which may send puzzle_start_ready at
                // once, so the last member to ask still gets its ack first.
                Send(*member, EmptyFrame(WebSocketAPI::puzzle_start_request_ack));
                StepHandshake(now);
            }
            break;
        case WebSocketAPI::puzzle_start_ready_ack:
            // An answer from before puzzle_start_ready was sent does not count.
            if (phase == Phase::Handshake && readySentAt && !member->ready) {
                member->ready = true;
                StepHandshake(now);
            }
            break;
        case WebSocketAPI::puzzle_data:
            Report(*member, json, now);
            break;
        default:
            // Entering was the hub's; the names the server sends are not the room's to answer.
            break;
    }
}

// Overwrites the live fields on a copy, since settings keeps the starting sizes and limits.
// Dropped members stay in the list with their score.
void MultiplayerRoom::AnswerRoomInfo(Member& member) {
    MultiplayerSettings::Room info = settings;
    info.status = phase == Phase::Handshake ? "waiting"
                  : phase == Phase::Playing ? "playing"
                                            : "end";
    info.totalScore = totalScore;
    info.isFever = feverEndsAt.has_value();
    info.bigFuboSize = bigBlockSize;
    info.bigFuboBurst = bursts;
    info.currentUserNo = members[holder].user.userNo;
    info.memberList.clear();
    for (const Member& seat : members) {
        info.memberList.push_back(seat.user);
    }
    Send(member, Frame(WebSocketAPI::room_info, info));
}

// Dropped members are not waited for, so with nobody left both conditions would hold and an empty
// room would start; Tick checks AnyAlive first for that reason.
void MultiplayerRoom::StepHandshake(Time now) {
    const auto waiting = [&](auto done) {
        return std::any_of(members.begin(), members.end(),
                           [&](const Member& m) { return !m.dropped && !done(m); });
    };
    // readySentAt marks this step as done, so the frame goes out once, and starts the second
    // handshake deadline in Tick.
    if (!readySentAt && !waiting([](const Member& m) { return m.requested; })) {
        readySentAt = now;
        SendAll(EmptyFrame(WebSocketAPI::puzzle_start_ready));
    }
    if (readySentAt && !waiting([](const Member& m) { return m.ready; })) {
        phase = Phase::Playing;
        startedAt = now;
        holder = members[0].dropped ? NextAlive(0) : 0;
        holderSince = now;
        turnStartSize = bigBlockSize;
        SendAll(EmptyFrame(WebSocketAPI::puzzle_start));
        Log("started");
        SendPuzzleInfo({}, now);
    }
}

void MultiplayerRoom::Report(Member& member, std::string_view json, Time now) {
    // Parsed before the phase is checked, so a missing body throws even when the report itself
    // would be ignored, as after the time-up.
    const auto data = JsonConverter::FromJson<WebSocket::Protocol::PuzzleDataSendProtocol>(json);
    if (!data) {
        throw std::invalid_argument("puzzle_data without a body");
    }
    if (phase != Phase::Playing) {
        return;
    }
    // A member's score may grow by the rate's worth for each second played, and a second's
    // more: a report past it counts up to it.
    const auto played = std::chrono::duration_cast<std::chrono::seconds>(now - startedAt).count();
    // At 100000 a second, a member 2.4 s in may stand at 300000 in all; one already at 250000 that
    // reports 80000 is credited 50000.
    const std::int64_t allowed = rules.scorePerSecondMax * (played + 1) - member.user.score;
    const std::int64_t score =
        std::clamp<std::int64_t>(data->score, 0, std::max<std::int64_t>(allowed, 0));
    member.user.score += score;
    totalScore += score;

    const bool isHolder = &member == &members[holder];
    // Points gather only outside a fever, and those past the threshold are lost: with a maximum of
    // 100, a report of 30 at 90 starts the fever and leaves 0, not 20.
    if (!feverEndsAt && settings.feverPointMax > 0) {
        feverPoints += std::clamp<std::int64_t>(data->feverPoint, 0, settings.feverPointMax);
        if (feverPoints >= settings.feverPointMax) {
            feverPoints = 0;
            feverEndsAt = now + std::chrono::seconds(settings.feverSecond);
        }
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> supports;
    const std::int32_t support = std::clamp(data->supportData.size, 0, rules.supportSizeMax);
    // The holder supports only during a fever, which this same report may just have started; the
    // others may at any time. The member's count goes up by one whatever the size.
    if (support > 0 && (!isHolder || feverEndsAt)) {
        ++member.supports;
        supports.emplace_back(member.user.userNo, support);
    }
    // The smaller of two bounds applies: with one hit per report, a report of 5 counts 1 even if
    // the time held would allow 3.
    const std::int32_t hits = isHolder
                                  ? static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::clamp(data->bigFuboHit, 0, rules.hitsPerReportMax),
                                        HitsAllowed(member, now)))
                                  : 0;
    if (hits > 0) {
        member.hits += hits;
        turnHits += hits;
        bigBlockSize += hits;
        // This burst moves holder on, which is why the burst test below looks the holder up again
        // instead of using isHolder.
        if (bigBlockSize >= settings.bigFuboSizeMax) {
            BurstBigBlock(now);
        }
    }
    // The holder's board bursts the big block at its largest size, which it reaches by each hit's
    // growth, sooner than the room's count of one a hit. A burst counts from the holder whose
    // hits this turn could have grown it there, so a burst sent with too few hits, or by a member
    // whose turn has passed, counts nothing; a report carries one burst at most.
    const bool burst = data->bigFuboBurst != 0 && &member == &members[holder] && CouldHaveBurst();
    if (burst) {
        BurstBigBlock(now);
    }
    Log("report " + std::to_string(member.user.userNo) + ": score " + std::to_string(score) +
        ", total " + std::to_string(totalScore) + ", hits " + std::to_string(hits) + ", support " +
        std::to_string(support) + (burst ? ", burst" : ""));
    SendPuzzleInfo(std::move(supports), now);
}

// Totals and turn are sent whole, so a member that missed a frame catches up with the next;
// supports appear only in the frame of their own report.
void MultiplayerRoom::SendPuzzleInfo(std::vector<std::pair<std::int32_t, std::int32_t>> supports,
                                     Time now) {
    WebSocket::Protocol::PuzzleInfoReceiveProtocol info;
    info.totalScore = totalScore;
    info.bigFuboSize = bigBlockSize;
    info.bigFuboBurst = bursts;
    info.isFever = feverEndsAt.has_value();
    info.feverGauge = FeverGauge(now);
    for (const auto& [userNo, size] : supports) {
        info.supportList.push_back({userNo, size});
    }
    info.currentUserNo = members[holder].user.userNo;
    info.nextUserNo = members[NextAlive(holder)].user.userNo;
    SendAll(Frame(WebSocketAPI::puzzle_info, info));
}

// Rises while points gather and falls during a fever: 30 points of 200 give 150, and 4 s left of
// 10 give 400. The clamp holds it at 0 when a fever is past its end but Tick has not cleared it
// yet.
std::int32_t MultiplayerRoom::FeverGauge(Time now) const {
    if (feverEndsAt) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*feverEndsAt - now);
        const std::int64_t whole = std::int64_t{settings.feverSecond} * 1000;
        return whole > 0 ? static_cast<std::int32_t>(std::clamp<std::int64_t>(
                               kFullGauge * left.count() / whole, 0, kFullGauge))
                         : 0;
    }
    return settings.feverPointMax > 0
               ? static_cast<std::int32_t>(std::clamp<std::int64_t>(
                     kFullGauge * feverPoints / settings.feverPointMax, 0, kFullGauge))
               : 0;
}

// The last step comes round to index itself, so a lone player follows itself; the final return is
// for when every seat is dropped.
std::size_t MultiplayerRoom::NextAlive(std::size_t index) const {
    for (std::size_t step = 1; step <= members.size(); ++step) {
        const std::size_t next = (index + step) % members.size();
        if (!members[next].dropped) {
            return next;
        }
    }
    return index;
}

// The outgoing holder's time is added before holder changes, or it would be credited to the wrong
// member.
void MultiplayerRoom::PassBigBlock(std::size_t to, Time now) {
    members[holder].held += now - holderSince;
    holder = to;
    holderSince = now;
    turnHits = 0;
    turnStartSize = bigBlockSize;
}

// From a starting size of 10, with a growth of 10 and a largest size of 50, four hits are enough
// and three, reaching 40, are not.
bool MultiplayerRoom::CouldHaveBurst() const {
    return turnStartSize + std::int64_t{turnHits} * rules.bigFuboGrowthPerHitMax >=
           settings.bigFuboSizeMax;
}

void MultiplayerRoom::BurstBigBlock(Time now) {
    ++bursts;
    // Reset before the pass, because PassBigBlock takes the current size as the next turn's
    // starting size.
    bigBlockSize = settings.bigFuboSize;
    PassBigBlock(NextAlive(holder), now);
}

// Time and hits both run over the whole play, not the turn: at 10 a second, 2.5 s held in all with
// 20 hits counted leaves 5.
std::int64_t MultiplayerRoom::HitsAllowed(const Member& member, Time now) const {
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(
        member.held + (&member == &members[holder] ? now - holderSince : Time::duration{}));
    return std::max<std::int64_t>(rules.hitsPerSecondMax * held.count() / 1000 - member.hits, 0);
}

bool MultiplayerRoom::AnyAlive() const {
    return std::any_of(members.begin(), members.end(),
                       [](const Member& member) { return !member.dropped; });
}

void MultiplayerRoom::Drop(Member& member, Time now) {
    // Set first, so that SendAll skips this seat and NextAlive cannot give the big block back to
    // it. The member's score stays in totalScore.
    member.dropped = true;
    Log("dropout " + std::to_string(member.user.userNo));
    if (const auto peer = member.peer.lock()) {
        peer->Close();
    }
    member.peer.reset();
    SendAll(Frame(WebSocketAPI::dropout,
                  WebSocket::Protocol::DropoutReceiveProtocol{member.user.userNo}));
    if (&member == &members[holder] && phase == Phase::Playing) {
        PassBigBlock(NextAlive(holder), now);
        SendPuzzleInfo({}, now);
    }
}

void MultiplayerRoom::Tick(Time now) {
    if (Closed()) {
        return;
    }
    for (Member& member : members) {
        if (!member.dropped && member.goneSince && now >= *member.goneSince + rules.dropoutGrace) {
            Drop(member, now);
        }
    }
    if (phase == Phase::Handshake) {
        // The second deadline starts afresh: with 30 s for each, a room that sent
        // puzzle_start_ready at 12 s waits for answers until 42 s.
        const Time bound = (readySentAt ? *readySentAt : formedAt) + rules.handshake;
        if (now >= bound) {
            for (Member& member : members) {
                if (!member.dropped && !(readySentAt ? member.ready : member.requested)) {
                    Drop(member, now);
                }
            }
        }
        // A drop above may have removed the last member waited for, and no message would come to
        // move the handshake on.
        if (AnyAlive()) {
            StepHandshake(now);
        }
    }
    if (!AnyAlive()) {
        Close();
        return;
    }
    if (phase == Phase::Playing) {
        if (feverEndsAt && now >= *feverEndsAt) {
            feverEndsAt.reset();
            SendPuzzleInfo({}, now);
        }
        if (now >= startedAt + std::chrono::seconds(settings.puzzleSecond)) {
            phase = Phase::TimeUp;
            closeAt = now + rules.closeAfterTimeUp;
            SendAll(EmptyFrame(WebSocketAPI::puzzle_timeup));
            Log("time-up, total " + std::to_string(totalScore));
            for (const Member& member : members) {
                // Dropped members are not recorded, though their score remains in the total the
                // others get. A member away but still within the grace is recorded.
                if (!member.dropped && record) {
                    record({playId, member.user.userNo, totalScore, member.user.score, bursts,
                            member.hits, member.supports});
                }
            }
        }
    } else if (phase == Phase::TimeUp && now >= closeAt) {
        Close();
    }
}

// Tells the members but leaves their connections open; the peers' own Close is not called here.
void MultiplayerRoom::Close() {
    SendAll(EmptyFrame(WebSocketAPI::room_close));
    phase = Phase::Closed;
    Log("closed");
}

void MultiplayerRoom::Log(const std::string& line) const {
    if (log) {
        log("room " + std::to_string(playId) + " " + line);
    }
}

}  // namespace localserver
