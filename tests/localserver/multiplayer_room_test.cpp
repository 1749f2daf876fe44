// Matching and rooms behind the multiplayer endpoint, on a clock the tests step, and the
// framing of one connection whatever the message boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Utility/CompressUtility.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/multiplayer_frames.h"
#include "tools/localserver/multiplayer_hub.h"

namespace localserver::testing {
namespace {

using namespace std::chrono_literals;
using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketFrameError;

using Message = std::pair<std::string, std::string>;

// A connection that keeps what it was sent, read back as messages.
class FakePeer : public MultiplayerPeer {
public:
    void Send(engine::Bytes frame) override {
        WebSocketDataAnalyzer::AnalyzeReceiveData(
            frame, [&](std::string_view name, std::string_view json) {
                received.emplace_back(name, json);
            });
    }
    void Close() override { closed = true; }

    // What arrived since the last look.
    std::vector<Message> Take() { return std::exchange(received, {}); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, json] : Take()) {
            names.push_back(name);
        }
        return names;
    }

    std::vector<Message> received;
    bool closed = false;
};

using Names = std::vector<std::string>;

class MultiplayerHubTest : public ::testing::Test {
protected:
    struct Client {
        MultiplayerHub::Player player;
        std::shared_ptr<FakePeer> peer = std::make_shared<FakePeer>();
    };

    MultiplayerSettings settings =
        ReadMultiplayerSettings(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES).multiplayerRoom);
    std::vector<RoomPlay> recorded;
    std::vector<std::string> logged;
    MultiplayerHub hub{settings, [this](const RoomPlay& play) { recorded.push_back(play); },
                       [this](const std::string& line) { logged.push_back(line); }};
    MultiplayerHub::Time now{};
    std::deque<Client> clients;  // references stay valid as it grows

    void SetUp() override { hub.SetRoomAddress("127.0.0.1", 4433); }

    Client& Add(std::int32_t userNo) {
        clients.push_back({{userNo, "p" + std::to_string(userNo), "chara001"}});
        return clients.back();
    }
    void Say(Client& client, WebSocketAPI api, std::string_view json = "{}") {
        hub.Receive(client.peer, client.player, api, json, now);
    }
    void Step(std::chrono::steady_clock::duration by) {
        now += by;
        hub.Tick(now);
    }
    void TakeAll() {
        for (Client& client : clients) {
            client.peer->Take();
        }
    }
    // Players matched into one room of four, entered and past the handshake.
    void PlayInRoomOfFour() {
        for (std::int32_t userNo : {11, 12, 13, 14}) {
            Say(Add(userNo), WebSocketAPI::matching);
        }
        for (Client& client : clients) {
            client.peer = std::make_shared<FakePeer>();  // the room connection
            Say(client, WebSocketAPI::room_enter);
        }
        for (WebSocketAPI api :
             {WebSocketAPI::puzzle_start_request, WebSocketAPI::puzzle_start_ready_ack}) {
            for (Client& client : clients) {
                Say(client, api);
            }
        }
        TakeAll();
    }
    // Without a burst the report leaves its field out, as a sender that knows none does.
    static std::string Report(std::int64_t score, std::int32_t fever, std::int32_t hit,
                              std::int32_t support = 0, std::int32_t burst = 0) {
        return R"({"score":)" + std::to_string(score) + R"(,"feverPoint":)" +
               std::to_string(fever) + R"(,"bigFuboHit":)" + std::to_string(hit) +
               R"(,"supportData":{"charaCardId":null,"size":)" + std::to_string(support) + "}" +
               (burst ? R"(,"bigFuboBurst":)" + std::to_string(burst) : "") + "}";
    }
    // The puzzle_info the members still connected were sent last; all of them agree.
    std::string LastInfo() {
        std::optional<std::string> last;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            std::string mine;
            for (const auto& [name, json] : clients[i].peer->Take()) {
                if (name == "puzzle_info") {
                    mine = json;
                }
            }
            if (clients[i].peer->closed) {
                continue;
            }
            if (!last) {
                last = mine;
            } else {
                EXPECT_EQ(mine, *last) << "member " << i;
            }
        }
        return last.value_or("");
    }
};

TEST_F(MultiplayerHubTest, ThreeWaitingPlayersFormOneRoomOnceTheWaitIsOver) {
    Client& a = Add(101);
    Client& b = Add(102);
    Say(a, WebSocketAPI::matching);
    Step(4s);
    Say(b, WebSocketAPI::matching);
    Say(Add(103), WebSocketAPI::matching);
    EXPECT_EQ(a.peer->Take().back(),
              Message("matching", R"({"matchingMemberList":[{"userNo":101,"nickname":"p101",)"
                                  R"("icon":""},{"userNo":102,"nickname":"p102","icon":""},)"
                                  R"({"userNo":103,"nickname":"p103","icon":""}]})"));
    // The wait counts from the longest waiting.
    Step(5s);
    EXPECT_EQ(hub.OpenRooms(), 0u);
    Step(1s);
    EXPECT_EQ(hub.OpenRooms(), 1u);
    for (Client& client : clients) {
        const auto got = client.peer->Take();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().first, "matching_done");
        EXPECT_NE(got.back().second.find(R"("ip":"127.0.0.1","port":4433)"), std::string::npos);
    }
    // A lone player waits on.
    Say(Add(104), WebSocketAPI::matching);
    Step(29s);
    EXPECT_EQ(hub.OpenRooms(), 1u);
    // Four waiting play at once.
    for (std::int32_t userNo : {105, 106, 107}) {
        Say(Add(userNo), WebSocketAPI::matching);
    }
    EXPECT_EQ(hub.OpenRooms(), 2u);
}

TEST_F(MultiplayerHubTest, TheRoomStartsWhenEveryMemberHasAskedAndAnsweredReady) {
    Client& a = Add(201);
    Client& b = Add(202);
    Say(a, WebSocketAPI::matching);
    Say(b, WebSocketAPI::matching);
    Step(10s);
    TakeAll();
    // Only a matched player enters, and sees the members in room order.
    Client& stranger = Add(299);
    Say(stranger, WebSocketAPI::room_enter);
    EXPECT_TRUE(stranger.peer->closed);
    clients.pop_back();
    Say(a, WebSocketAPI::room_enter);
    Say(b, WebSocketAPI::room_enter);
    Say(b, WebSocketAPI::room_info);
    const auto info = b.peer->Take();
    ASSERT_EQ(info.size(), 1u);
    EXPECT_NE(info[0].second.find(R"("memberList":[{"userNo":201,"nickName":"p201",)"),
              std::string::npos);
    EXPECT_NE(info[0].second.find(R"("userNo":202,"nickName":"p202","icon":"",)"
                                  R"("charaCardId":"chara001")"),
              std::string::npos);

    Say(a, WebSocketAPI::puzzle_start_request);
    Say(a, WebSocketAPI::puzzle_start_request);  // once is enough
    EXPECT_EQ(a.peer->Names(), Names{"puzzle_start_request_ack"});
    // Ready before it was asked for, and a report before the start, change nothing.
    Say(a, WebSocketAPI::puzzle_start_ready_ack);
    Say(a, WebSocketAPI::puzzle_data, Report(500, 0, 0));
    EXPECT_TRUE(a.peer->Names().empty());
    // A body that is not the message's ends the connection (it throws).
    EXPECT_THROW(Say(a, WebSocketAPI::puzzle_data, "[]"), std::exception);
    Say(b, WebSocketAPI::puzzle_start_request);
    EXPECT_EQ(a.peer->Names(), Names{"puzzle_start_ready"});
    EXPECT_EQ(b.peer->Names(), (Names{"puzzle_start_request_ack", "puzzle_start_ready"}));
    Say(a, WebSocketAPI::puzzle_start_ready_ack);
    EXPECT_TRUE(a.peer->Names().empty());
    Say(b, WebSocketAPI::puzzle_start_ready_ack);
    EXPECT_EQ(a.peer->Names(), (Names{"puzzle_start", "puzzle_info"}));
    EXPECT_EQ(b.peer->Take().back(),
              Message("puzzle_info", R"({"totalScore":0,"bigFuboSize":10,"bigFuboBurst":0,)"
                                     R"("isFever":false,"feverGauge":0,"supportList":[],)"
                                     R"("currentUserNo":201,"nextUserNo":202})"));
}

TEST_F(MultiplayerHubTest, AMemberSilentThroughTheHandshakeIsDropped) {
    for (std::int32_t userNo : {301, 302, 303}) {
        Say(Add(userNo), WebSocketAPI::matching);
    }
    Step(10s);
    for (Client& client : clients) {
        Say(client, WebSocketAPI::room_enter);
    }
    Say(clients[0], WebSocketAPI::puzzle_start_request);
    Say(clients[1], WebSocketAPI::puzzle_start_request);
    TakeAll();
    Step(29s);
    EXPECT_TRUE(clients[0].peer->Names().empty());
    Step(1s);
    EXPECT_TRUE(clients[2].peer->closed);
    EXPECT_EQ(clients[0].peer->Take(), (std::vector<Message>{{"dropout", R"({"userNo":303})"},
                                                             {"puzzle_start_ready", "{}"}}));
    // The ready answers have their own bound; with nobody left the room closes.
    Step(30s);
    EXPECT_EQ(hub.OpenRooms(), 0u);
}

TEST_F(MultiplayerHubTest, ReportsAddUpAndFeverRunsOnTheRoomsClock) {
    PlayInRoomOfFour();
    Say(clients[0], WebSocketAPI::puzzle_data, Report(100, 1000, 0));
    EXPECT_NE(LastInfo().find(R"("totalScore":100,)"), std::string::npos);
    Say(clients[1], WebSocketAPI::puzzle_data, Report(250, 1000, 0));
    // Added, not replaced: the room's score and gauge are every member's.
    EXPECT_NE(LastInfo().find(R"("totalScore":350,"bigFuboSize":10,"bigFuboBurst":0,)"
                              R"("isFever":false,"feverGauge":666,)"),
              std::string::npos);
    Say(clients[2], WebSocketAPI::puzzle_data, Report(0, 1000, 0));
    EXPECT_NE(LastInfo().find(R"("isFever":true,"feverGauge":1000,)"), std::string::npos);
    Step(5s);
    Say(clients[3], WebSocketAPI::puzzle_data, Report(0, 3000, 0));
    // Fever points during the fever fill nothing; the gauge is the time left.
    EXPECT_NE(LastInfo().find(R"("isFever":true,"feverGauge":500,)"), std::string::npos);
    Step(5s);
    EXPECT_NE(LastInfo().find(R"("isFever":false,"feverGauge":0,)"), std::string::npos);
}

TEST_F(MultiplayerHubTest, TheBigBlockGrowsByTheHoldersHitsAndPassesOnAtItsBurst) {
    PlayInRoomOfFour();
    // Another member's hit is not on the big block; the holder's support is not support.
    Say(clients[1], WebSocketAPI::puzzle_data, Report(0, 0, 1, 30));
    EXPECT_NE(LastInfo().find(R"("bigFuboSize":10,"bigFuboBurst":0,"isFever":false,)"
                              R"("feverGauge":0,"supportList":[{"userNo":12,"size":30}],)"
                              R"("currentUserNo":11,"nextUserNo":12})"),
              std::string::npos);
    // A hit each tenth of a second, the most the holder's time allows.
    Step(100ms);
    Say(clients[0], WebSocketAPI::puzzle_data, Report(0, 0, 1, 30));
    EXPECT_NE(LastInfo().find(R"("bigFuboSize":11,"bigFuboBurst":0,"isFever":false,)"
                              R"("feverGauge":0,"supportList":[],)"),
              std::string::npos);
    for (int hit = 11; hit < 59; ++hit) {
        Step(100ms);
        Say(clients[0], WebSocketAPI::puzzle_data, Report(0, 0, 1));
    }
    TakeAll();
    Step(1s);
    // A report's hits count one at most.
    Say(clients[0], WebSocketAPI::puzzle_data, Report(0, 0, 50));
    EXPECT_NE(LastInfo().find(R"("bigFuboSize":10,"bigFuboBurst":1,"isFever":false,)"
                              R"("feverGauge":0,"supportList":[],"currentUserNo":12,)"
                              R"("nextUserNo":13})"),
              std::string::npos);
}

// The holder's hits count by the time it has held the big block: a batch sent as its turn begins
// counts nothing, hits held back by the network count when they come, and the time another
// member held it gives nothing.
TEST_F(MultiplayerHubTest, TheHoldersHitsCountByTheTimeItHeldTheBigBlock) {
    PlayInRoomOfFour();
    const auto hits = [&](Client& client, int count) {
        for (int i = 0; i < count; ++i) {
            Say(client, WebSocketAPI::puzzle_data, Report(0, 0, 1));
        }
        const std::string info = LastInfo();
        const std::size_t at = info.find(R"("bigFuboSize":)");
        return info.substr(at, info.find(",\"isFever\"") - at);
    };
    const struct {
        std::chrono::milliseconds wait;
        std::size_t member;
        int sent;
        const char* shown;
    } steps[] = {
        {0ms, 0, 5, R"("bigFuboSize":10,"bigFuboBurst":0)"},
        {300ms, 0, 5, R"("bigFuboSize":13,"bigFuboBurst":0)"},
        {4700ms, 0, 47, R"("bigFuboSize":10,"bigFuboBurst":1)"},
        // The next holder's turn begins at the burst: its waiting earned nothing.
        {0ms, 1, 5, R"("bigFuboSize":10,"bigFuboBurst":1)"},
        {200ms, 1, 5, R"("bigFuboSize":12,"bigFuboBurst":1)"},
    };
    for (const auto& step : steps) {
        Step(step.wait);
        EXPECT_EQ(hits(clients[step.member], step.sent), step.shown)
            << step.member << " after " << step.wait.count() << " ms";
    }
    Step(60s);
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].bigFuboHit, 50);
    EXPECT_EQ(recorded[1].bigFuboHit, 2);
}

// The holder's board may burst the big block before the room's count of hits reaches its
// largest size, since a hit grows it there by up to `bigFuboGrowthPerHitMax` (10 here, from 10 to
// 60). The holder's burst counts once the turn's hits could have grown it that far, and passes it
// on; a burst with fewer hits, from anyone else or from a holder whose turn has passed counts
// nothing.
TEST_F(MultiplayerHubTest, TheHoldersBurstCountsOnlyOnceItsHitsCouldHaveGrownTheBigBlock) {
    PlayInRoomOfFour();
    const auto shown = [&] {
        const std::string info = LastInfo();
        const std::size_t size = info.find(R"("bigFuboSize":)");
        const std::string head = info.substr(size, info.find(",\"isFever\"") - size);
        const std::size_t current = info.find(R"("currentUserNo":)");
        return head + "," + info.substr(current, info.find(",\"nextUserNo\"") - current);
    };
    // Each report a tenth of a second after the one before, as fast as the room counts hits.
    const struct {
        std::size_t member;
        int hits;               // reports of one hit first
        std::int32_t burstHit;  // the burst's own report carries a hit too
        std::int32_t burst;
        const char* shown;
    } steps[] = {
        // The turn's first report: nothing has grown it yet.
        {0, 0, 0, 1, R"("bigFuboSize":10,"bigFuboBurst":0,"currentUserNo":11)"},
        {1, 0, 0, 1, R"("bigFuboSize":10,"bigFuboBurst":0,"currentUserNo":11)"},
        // One hit, then four: at most 50 on the board.
        {0, 1, 0, 1, R"("bigFuboSize":11,"bigFuboBurst":0,"currentUserNo":11)"},
        {0, 3, 0, 1, R"("bigFuboSize":14,"bigFuboBurst":0,"currentUserNo":11)"},
        {1, 0, 0, 1, R"("bigFuboSize":14,"bigFuboBurst":0,"currentUserNo":11)"},
        // Five hits could have made 60.
        {0, 1, 0, 1, R"("bigFuboSize":10,"bigFuboBurst":1,"currentUserNo":12)"},
        // The same burst sent again, late, and the next holder's at once: nothing.
        {0, 0, 0, 1, R"("bigFuboSize":10,"bigFuboBurst":1,"currentUserNo":12)"},
        {1, 0, 0, 1, R"("bigFuboSize":10,"bigFuboBurst":1,"currentUserNo":12)"},
        // The fifth hit and the burst in one report.
        {1, 4, 1, 1, R"("bigFuboSize":10,"bigFuboBurst":2,"currentUserNo":13)"},
    };
    for (const auto& step : steps) {
        for (int i = 0; i < step.hits; ++i) {
            Step(100ms);
            Say(clients[step.member], WebSocketAPI::puzzle_data, Report(0, 0, 1));
        }
        Step(100ms);
        Say(clients[step.member], WebSocketAPI::puzzle_data,
            Report(0, 0, step.burstHit, 0, step.burst));
        EXPECT_EQ(shown(), step.shown)
            << "member " << step.member << " after " << step.hits << " hits, burst " << step.burst;
    }
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.ends_with(", burst"); }),
              2);
    Step(60s);
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].bigFuboBurst, 2);
}

TEST_F(MultiplayerHubTest, ReportsAreHeldToTheRoomsBounds) {
    PlayInRoomOfFour();
    // One second's worth at the start, and a second's more for each second played.
    Say(clients[0], WebSocketAPI::puzzle_data, Report(150000, -5, 0, 500));
    EXPECT_NE(LastInfo().find(R"("totalScore":100000,)"), std::string::npos);
    Say(clients[0], WebSocketAPI::puzzle_data, Report(-100, 0, -3));
    EXPECT_NE(LastInfo().find(R"("totalScore":100000,"bigFuboSize":10,)"), std::string::npos);
    Step(2s);
    Say(clients[0], WebSocketAPI::puzzle_data, Report(1000000, 0, 0));
    EXPECT_NE(LastInfo().find(R"("totalScore":300000,)"), std::string::npos);
    Say(clients[1], WebSocketAPI::puzzle_data, Report(0, 0, 0, 500));
    EXPECT_NE(LastInfo().find(R"("supportList":[{"userNo":12,"size":99}])"), std::string::npos);
}

TEST_F(MultiplayerHubTest, AMemberGonePastTheGraceIsDroppedAndOneBackWithinItPlaysOn) {
    PlayInRoomOfFour();
    Client& gone = clients[0];  // the holder
    Client& back = clients[1];
    hub.Leave(gone.peer.get(), now);
    hub.Leave(back.peer.get(), now);
    Step(9s);
    // Reconnected, it carries on without entering again.
    back.peer = std::make_shared<FakePeer>();
    Say(back, WebSocketAPI::room_info);
    EXPECT_EQ(back.peer->Names(), Names{"room_info"});
    EXPECT_TRUE(clients[2].peer->Names().empty());
    Step(1s);
    // The others hear of it, and the big block passes to the next still playing.
    for (Client* other : {&back, &clients[2], &clients[3]}) {
        const auto got = other->peer->Take();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], Message("dropout", R"({"userNo":11})"));
        EXPECT_NE(got[1].second.find(R"("currentUserNo":12,"nextUserNo":13})"), std::string::npos);
    }
    gone.peer = std::make_shared<FakePeer>();
    Say(gone, WebSocketAPI::room_enter);
    EXPECT_TRUE(gone.peer->closed);
    Say(back, WebSocketAPI::puzzle_data, Report(70, 0, 0));
    EXPECT_NE(clients[3].peer->Take().back().second.find(R"("totalScore":70,)"), std::string::npos);
    // The rotation skips the member who left.
    Say(clients[3], WebSocketAPI::puzzle_data, Report(0, 0, 0));
    EXPECT_NE(LastInfo().find(R"("currentUserNo":12,"nextUserNo":13})"), std::string::npos);
}

TEST_F(MultiplayerHubTest, TheTimeUpRecordsEachMembersPlayAndTheRoomClosesAfter) {
    PlayInRoomOfFour();
    Step(1s);
    Say(clients[0], WebSocketAPI::puzzle_data, Report(40, 0, 1));
    Say(clients[0], WebSocketAPI::puzzle_data, Report(0, 0, 1));
    Say(clients[2], WebSocketAPI::puzzle_data, Report(60, 0, 0, 25));
    TakeAll();
    Step(58s);
    EXPECT_TRUE(recorded.empty());
    Step(1s);
    for (Client& client : clients) {
        EXPECT_EQ(client.peer->Names(), Names{"puzzle_timeup"});
    }
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].userNo, 11);
    EXPECT_EQ(recorded[0].bigFuboHit, 2);
    EXPECT_EQ(recorded[0].score, 40);
    EXPECT_EQ(recorded[2].totalScore, 100);
    EXPECT_EQ(recorded[2].supportCount, 1);
    EXPECT_EQ(recorded[1].playId, recorded[0].playId);
    // Reports after the time-up count nothing.
    Say(clients[0], WebSocketAPI::puzzle_data, Report(40, 0, 1));
    EXPECT_TRUE(clients[1].peer->Names().empty());
    Step(120s);
    for (Client& client : clients) {
        EXPECT_EQ(client.peer->Names(), Names{"room_close"});
    }
    EXPECT_EQ(hub.OpenRooms(), 0u);
    EXPECT_EQ(logged,
              (std::vector<std::string>{"room 1 formed: 11 12 13 14", "room 1 started",
                                        "room 1 report 11: score 40, total 40, hits 1, support 0",
                                        "room 1 report 11: score 0, total 40, hits 1, support 0",
                                        "room 1 report 13: score 60, total 100, hits 0, support 25",
                                        "room 1 time-up, total 100", "room 1 closed"}));
}

TEST_F(MultiplayerHubTest, APlayerLeavingMatchingIsNoLongerWaiting) {
    Client& a = Add(401);
    Client& b = Add(402);
    Say(a, WebSocketAPI::matching);
    Say(b, WebSocketAPI::matching);
    hub.Leave(b.peer.get(), now);
    EXPECT_EQ(a.peer->Take().back(),
              Message("matching",
                      R"({"matchingMemberList":[{"userNo":401,"nickname":"p401","icon":""}]})"));
    Step(10s);
    EXPECT_EQ(hub.OpenRooms(), 0u);
}

// A frame as the framing writes it, of any name.
engine::Bytes FrameNamed(std::string_view name, std::string_view json) {
    engine::Bytes inner(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(inner, 0, 4,
                                               static_cast<std::uint32_t>(name.size()));
    inner.insert(inner.end(), name.begin(), name.end());
    inner.insert(inner.end(), json.begin(), json.end());
    const engine::Bytes packed = Zavel::Common::Utility::CompressUtility::CompressGZip(inner);
    engine::Bytes frame(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(frame, 0, 4,
                                               static_cast<std::uint32_t>(packed.size()));
    frame.insert(frame.end(), packed.begin(), packed.end());
    return frame;
}

class MultiplayerFramesTest : public ::testing::Test {
protected:
    MultiplayerFrames frames;
    std::vector<WebSocketAPI> seen;

    void Receive(engine::ByteView message) {
        frames.Receive(message, [&](WebSocketAPI api, std::string_view) { seen.push_back(api); });
    }
};

TEST_F(MultiplayerFramesTest, AFrameSplitOverMessagesIsHandedOnWhenWhole) {
    const engine::Bytes frame = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}");
    const std::size_t cut1 = 2, cut2 = frame.size() - 1;
    Receive(engine::ByteView(frame).subspan(0, cut1));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(frames.HasPartialFrame() && frames.PartialFrameIsNew());
    Receive(engine::ByteView(frame).subspan(cut1, cut2 - cut1));
    EXPECT_TRUE(frames.HasPartialFrame() && !frames.PartialFrameIsNew());
    // The end of the frame and the start of the next: a new frame is under way.
    const engine::Bytes next = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::matching, "{}");
    engine::Bytes endAndNext(frame.begin() + static_cast<std::ptrdiff_t>(cut2), frame.end());
    endAndNext.insert(endAndNext.end(), next.begin(), next.begin() + 3);
    Receive(endAndNext);
    EXPECT_EQ(seen, std::vector{WebSocketAPI::room_info});
    EXPECT_TRUE(frames.HasPartialFrame() && frames.PartialFrameIsNew());
    Receive(engine::ByteView(next).subspan(3));
    EXPECT_EQ(seen, (std::vector{WebSocketAPI::room_info, WebSocketAPI::matching}));
    EXPECT_FALSE(frames.HasPartialFrame());
}

TEST_F(MultiplayerFramesTest, UnreadableStreamsThrow) {
    EXPECT_THROW(Receive(FrameNamed("Room_info", "{}")), std::invalid_argument);
    EXPECT_THROW(MultiplayerFrames().Receive(engine::Bytes{0, 0, 0, 3, 1, 2, 3}, {}),
                 WebSocketFrameError);
    EXPECT_THROW(MultiplayerFrames().Receive(engine::Bytes{0x7F, 0xFF, 0xFF, 0xFF}, {}),
                 WebSocketFrameError);
}

}  // namespace
}  // namespace localserver::testing
