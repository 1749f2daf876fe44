// The room link of a room play against a recording room: the start handshake's wire order, the
// reports of deleted lists and big-block hits, and the room's state with its values bounded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/Multi/GameFeverMulti.h"
#include "Scenes/Game/Multi/GameMultiPlay.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockList;
using Blocks::EFlags;
using EState = GameMultiPlay::EState;
using PuzzleInfo = GameMultiPlay::PuzzleInfo;

// What the play sent, in order: "request", "ready_ack", or "data score fever hit card size",
// with " burst" for a burst.
struct RecordingLink : IMultiRoomLink {
    // The link is handed over to the play, so it writes through pointers into the fixture, where
    // the test can still read the results.
    std::vector<std::string>* sent;
    MultiRoomEvents* events;
    bool* closed;
    // Keeps the play's callbacks in the fixture; a test acts as the room by calling them.
    void Listen(MultiRoomEvents value) override { *events = std::move(value); }
    void SendStartRequest() override { sent->push_back("request"); }
    void SendStartReadyAck() override { sent->push_back("ready_ack"); }
    void SendPuzzleData(const PuzzleData& d) override {
        // A score of 1200 with 8 fever points and support of 14 for chara_d reads "data 1200 8 0
        // chara_d 14". An empty card is written as "null", so the fields stay countable.
        sent->push_back("data " + std::to_string(d.score) + " " + std::to_string(d.feverPoint) +
                        " " + std::to_string(d.bigFuboHit) + " " +
                        (d.supportData.charaCardId.empty() ? "null" : d.supportData.charaCardId) +
                        " " + std::to_string(d.supportData.size) +
                        (d.bigFuboBurst ? " burst" : ""));
    }
    void Close() override { *closed = true; }
};

struct RecordingHost : IMultiPlayHost {
    bool timeUp = false;
    // Starts at -1, which no test sends as a rate, so a gauge that was never set cannot pass for
    // an empty one.
    float gauge = -1;
    std::vector<std::pair<int, int>> logs;
    std::vector<std::pair<int, int>> blocks;
    bool IsPlayTimeUp() const override { return timeUp; }
    void SetFeverGaugeRate(float rate) override { gauge = rate; }
    void AddMultiLog(int userNo, int size) override { logs.emplace_back(userNo, size); }
    void AddCharaBlock(int charaIndex, int size) override { blocks.emplace_back(charaIndex, size); }
};

// Drives one GameMultiPlay from both sides: the tests call it as the game would and call the
// stored events as the room would. Start must come first, since it fills the events, and Handshake
// then brings the play to its running state.
class MultiPlayTest : public Blocks::BlockFixture {
protected:
    static constexpr int Self = 30;

    // The play's characters: the player, then members 40 and 10, then the big block.
    void Start(int supportSize = 3, int memberCount = 3) {
        std::vector<GameCharaParam> charas(4);
        // The place in this list is the character index: the player is 0, user 40 is 1, user 10 is
        // 2 and the big block is 3.
        const std::vector<std::pair<int, std::string>> who = {
            {Self, "chara_self"}, {40, "chara_d"}, {10, "chara_a"}, {0, "big"}};
        for (std::size_t i = 0; i < who.size(); ++i) {
            charas[i].Init(who[i].first, who[i].second, "", static_cast<int>(i), 100, 1, {}, {},
                           false, i < 3, -1);
        }
        GameMultiInfo info;
        // The pairs are hits and chests: 1 hit earns 1 chest, 3 earn 2 and 5 earn 4.
        info.Init(100, 10, 10, 60, supportSize, nullptr, {{1, 1}, {3, 2}, {5, 4}}, memberCount);
        auto link = std::make_unique<RecordingLink>();
        link->sent = &sent;
        link->events = &events;
        link->closed = &closed;
        // The last argument, 99, is the largest block size, which caps support blocks. A second
        // Start sets up the same play again with a new link.
        play.Init(host, std::move(link), charas, Self, info, 99);
    }

    // The shortest full handshake. The step sends the request, the ack and the ready message open
    // the count-down, the count-down's end sends the ready ack, and onStart begins the game.
    // Reordering these calls leaves the play waiting, because each is accepted only in its own
    // step.
    void Handshake() {
        play.StartRequest();
        play.UpdateState(0.1f);
        events.onStartRequestAck();
        events.onStartReady();
        play.FinishPlayStartCountDownCallback();
        events.onStart();
    }

    // Defaults to a room with no support and no fever, so that a test states only what it is
    // about.
    PuzzleInfo Info(int holder, std::vector<std::pair<int, int>> supports = {},
                    bool fever = false) {
        PuzzleInfo info;
        info.totalScore = 500;
        info.bigFuboSize = 12;
        info.currentUserNo = holder;
        info.isFever = fever;
        for (auto [userNo, size] : supports) {
            info.supportList.push_back({userNo, size});
        }
        return info;
    }

    BlockList Tapped(std::vector<int> sizes) {
        BlockList list;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            auto* block = Chara(0, {static_cast<float>(i), 0}, sizes[i]);
            // Without this flag a block does not count as support, however large it is; the chain
            // block in the report test shows that.
            block->SetFlag(EFlags::TapImpact);
            list.Add(block);
        }
        return list;
    }

    // Declared before the play and so destroyed after it: the play's link points at sent, events
    // and closed, and the play is set up with the host.
    RecordingHost host;
    std::vector<std::string> sent;
    MultiRoomEvents events;
    bool closed = false;
    GameMultiPlay play;
};

TEST_F(MultiPlayTest, TheHandshakeGoesOutInOrderAndOnlyForward) {
    Start();
    // The count-down's end outside its step sends nothing.
    play.FinishPlayStartCountDownCallback();
    EXPECT_TRUE(sent.empty());
    // Only marks the request as wanted; it goes out on the next UpdateState, and the second update
    // must not repeat it.
    play.StartRequest();
    EXPECT_FALSE(play.IsPlayStartCountDownReady());
    play.UpdateState(0.1f);
    play.UpdateState(0.1f);
    EXPECT_EQ(sent, std::vector<std::string>{"request"}) << "one request, on the next step";
    events.onStartRequestAck();
    // The room has acknowledged but is not ready yet, so the count-down's end is still too early
    // and sends nothing.
    play.FinishPlayStartCountDownCallback();
    EXPECT_EQ(sent.size(), 1u);
    events.onStartReady();
    EXPECT_TRUE(play.IsPlayStartCountDownReady());
    play.FinishPlayStartCountDownCallback();
    EXPECT_EQ(sent, (std::vector<std::string>{"request", "ready_ack"}));
    // Sending the ready ack is not enough: the play starts when the room says so.
    EXPECT_FALSE(play.IsStartReady());
    events.onStart();
    EXPECT_TRUE(play.IsStartReady());

    // A late or repeated message never moves the play back.
    events.onStartRequestAck();
    events.onStartReady();
    EXPECT_EQ(play.State(), EState::Game);
    events.onTimeUp();
    // A start after the time is up must not reopen the game.
    events.onStart();
    EXPECT_TRUE(play.IsTimeUp());
    EXPECT_FALSE(play.IsGameEnd());
    // A close after the time is up is the normal end; the next test has the same message during
    // the handshake, where it is a failure.
    events.onRoomClose();
    EXPECT_TRUE(play.IsGameEnd());
    EXPECT_TRUE(closed);
}

TEST_F(MultiPlayTest, ARoomClosedOrSilentDuringTheHandshakeFailsThePlay) {
    Start();
    play.StartRequest();
    play.UpdateState(0.1f);
    events.onRoomClose();
    EXPECT_TRUE(play.IsFailed());
    EXPECT_TRUE(closed);

    sent.clear();
    // Setting up again also clears the failure, so the second half begins with a fresh handshake.
    Start();
    play.StartRequest();
    play.UpdateState(0.1f);
    events.onStartRequestAck();
    // The count-down's own step is not the room's to bound.
    events.onStartReady();
    // More than the whole bound passes during the count-down without a failure.
    play.UpdateState(GameMultiPlay::HandshakeBoundSeconds + 1);
    EXPECT_FALSE(play.IsFailed());
    play.FinishPlayStartCountDownCallback();
    // The wait is measured afresh after the count-down: half the bound passes, and the next half
    // plus one second exceeds it. Had the count-down's time been kept, this first half would
    // already fail.
    play.UpdateState(GameMultiPlay::HandshakeBoundSeconds / 2);
    EXPECT_FALSE(play.IsFailed());
    play.UpdateState(GameMultiPlay::HandshakeBoundSeconds / 2 + 1);
    EXPECT_TRUE(play.IsFailed());
    events.onStart();
    EXPECT_FALSE(play.IsStartReady()) << "a failed play stays failed";
}

TEST_F(MultiPlayTest, SupportReachesTheHolderByItsSize) {
    struct Row {
        std::vector<std::pair<int, int>> supports;
        bool fever;
        int holder;
        std::vector<std::pair<int, int>> logs;
        int blocks;
    };
    // A support of 19 gives one block and 20 gives two, so a started portion is dropped, not
    // rounded up.
    const std::vector<Row> rows = {
        {{{40, 19}}, false, Self, {{40, 19}}, 1},
        {{{40, 20}}, false, Self, {{40, 20}}, 2},
        // During the room's fever the line shows but no block comes.
        {{{40, 20}}, true, Self, {{40, 20}}, 0},
        // Not the holder: the line only.
        {{{40, 20}}, false, 10, {{40, 20}}, 0},
        // A stranger's support and an empty one are not the room's.
        {{{77, 20}, {10, 0}, {10, -5}}, false, Self, {}, 0},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The host is reset for each row, or the lines and blocks of earlier rows would be counted
        // again.
        host = {};
        // Asks for support blocks of 500, far above the limit of 99, so that the cap is what
        // decides their size.
        Start(500);
        Handshake();
        // The holder is made known first, without support, so the second message tests support
        // alone and not a change of holder.
        events.onPuzzleInfo(Info(rows[r].holder));
        events.onPuzzleInfo(Info(rows[r].holder, rows[r].supports, rows[r].fever));
        EXPECT_EQ(host.logs, rows[r].logs) << "row " << r;
        EXPECT_EQ(static_cast<int>(host.blocks.size()), rows[r].blocks) << "row " << r;
        for (const auto& [chara, size] : host.blocks) {
            // The blocks belong to the player's own character, index 0, not to the sender's.
            EXPECT_EQ(chara, 0);
            EXPECT_EQ(size, 99) << "a support block is no larger than the board's largest";
        }
    }
}

TEST_F(MultiPlayTest, ReportsCarrySupportOnlyForAnotherHolderOrTheFever) {
    Start();
    Handshake();
    // Sizes 7 and 7 explode (the tiny board's explosion size is 5); 2 does not.
    const auto tapped = Tapped({7, 2, 7});
    BlockList chain;
    // Large enough to explode but not marked as tapped, so its report carries no support even
    // though another member holds the big block.
    chain.Add(Chara(1, {0, 1}, 7));

    events.onPuzzleInfo(Info(40));
    play.DeleteBlockList(1200, 8, tapped);
    play.DeleteBlockList(0, 3, chain);
    // With the player as holder there is nobody to support, so the same tapped blocks report a
    // size of 0.
    events.onPuzzleInfo(Info(Self));
    play.DeleteBlockList(900, 5, tapped);
    // The room's fever without a holder: the blocks go as support with no card.
    events.onPuzzleInfo(Info(99, {}, true));
    play.DeleteBlockList(100, 0, tapped);
    // A hit and a burst travel as separate reports with no score: the first sets the hit count to
    // 1, the second only the burst mark.
    play.BigBlockReceiveExplosion();
    play.BigBlockExplosion();
    EXPECT_EQ(sent, (std::vector<std::string>{"request", "ready_ack", "data 1200 8 0 chara_d 14",
                                              "data 0 3 0 null 0", "data 900 5 0 null 0",
                                              "data 100 0 0 null 14", "data 0 0 1 null 0",
                                              "data 0 0 0 null 0 burst"}));
}

TEST_F(MultiPlayTest, RoomStateIsCopiedWithinBounds) {
    Start();
    Handshake();
    PuzzleInfo info = Info(40);
    info.feverGauge = 500;
    // Being next in line is what raises the player's alert.
    info.nextUserNo = Self;
    events.onPuzzleInfo(info);
    EXPECT_FLOAT_EQ(host.gauge, 0.5f);
    EXPECT_EQ(play.TotalScore(), 500);
    EXPECT_EQ(play.CurrentBigBlockCharaIndex(), 1);
    EXPECT_TRUE(play.IsAlertBigBlock());
    // The seats are 30, 40, 10; read from the holder on and wrapped round, they give 40, 10, 30.
    EXPECT_EQ(play.AliveUserNoList(), (std::vector<std::int32_t>{40, 10, Self}));
    EXPECT_EQ(play.CurrentVisibleBigBlockUserNo(), 40);

    // Each value is now out of range: the gauge is held at 1, the negative score becomes 0, and
    // user 1234 matches no member.
    info.feverGauge = 5000;
    info.totalScore = -4;
    info.currentUserNo = 1234;
    events.onPuzzleInfo(info);
    EXPECT_FLOAT_EQ(host.gauge, 1.0f);
    EXPECT_EQ(play.TotalScore(), 0);
    EXPECT_EQ(play.CurrentBigBlockCharaIndex(), -1) << "an unknown holder is none";
    // An unknown holder gives no new starting point, so the earlier order stays.
    EXPECT_EQ(play.AliveUserNoList(), (std::vector<std::int32_t>{40, 10, Self}));

    // Drop-outs: members once each, strangers never.
    for (int userNo : {10, 10, 555, 40}) {
        events.onDropout({userNo});
    }
    // The order is that of the first drop-out message, not of the seats, where 40 comes before 10.
    EXPECT_EQ(play.DropOutUserNoList(), (std::vector<std::int32_t>{10, 40}));
}

TEST_F(MultiPlayTest, MembersAreTheRoomsCountOfFirstCharacters) {
    // Two members: the third character is a skill's, not a member.
    Start(3, 2);
    ASSERT_EQ(play.MemberInfos().size(), 2u);
    Handshake();
    // User 10 is both holder and supporter here, but sits at index 2, past a count of two, so
    // neither role is accepted.
    events.onPuzzleInfo(Info(10, {{10, 20}}));
    EXPECT_TRUE(host.logs.empty()) << "a character that is no member sends no support";
    EXPECT_EQ(play.CurrentBigBlockCharaIndex(), -1);
}

TEST_F(MultiPlayTest, ChestsFollowTheHitsThenTheBonusAnswer) {
    Start();
    Handshake();
    // The count is that of the highest step reached: 4 hits still give 2 chests, and the fifth
    // raises it to 4.
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}};
    int hits = 0;
    for (const auto& [want, chests] : rows) {
        // Hits add up from row to row, so the rows must be in rising order.
        while (hits < want) {
            play.BigBlockReceiveExplosion();
            ++hits;
        }
        EXPECT_EQ(play.CalcChestNum(), chests) << hits << " hits";
    }
    events.onTimeUp();
    GameMultiPlay::BonusTimeResponse answer;
    answer.time = 30;
    answer.chestList = {{{"c1", 1, 2}, {"c2", 2, 3}}};
    play.StartBonusGame(answer);
    // The answer's counts, 2 + 3, replace the 4 earned by hits; they are not added to them.
    EXPECT_EQ(play.CalcChestNum(), 5);
    EXPECT_FLOAT_EQ(play.CalcBonusGameTime(), 30.0f);
    EXPECT_TRUE(play.IsStartReady());
    // The bonus game is the play's own: nothing goes to the room, and its end is the clock's.
    const std::size_t before = sent.size();
    play.DeleteBlockList(100, 1, Tapped({7}));
    play.BigBlockReceiveExplosion();
    play.BigBlockExplosion();
    EXPECT_EQ(sent.size(), before);
    // The room's time-up came before the bonus game and no longer counts; only the host's clock
    // ends it.
    EXPECT_FALSE(play.IsGameEnd());
    host.timeUp = true;
    EXPECT_TRUE(play.IsGameEnd());
}

TEST_F(MultiPlayTest, TheRoomsFeverIsNeverStartedOrEndedLocally) {
    GameMultiInfo info;
    info.Init(100, 10, 1, 100, 1, nullptr, {}, 2);
    GameParam param;
    param.MultiInit(60, nullptr, {}, nullptr, {}, {}, {}, nullptr, nullptr, nullptr,
                    std::make_shared<GameMultiInfo>(info));
    GameFeverParam feverParam;
    // The local maximum of 10 is there to be ignored: the 50 points below come from the room's
    // limit of 100.
    feverParam.feverPointMaxs = {10};
    GameFeverMulti fever;
    fever.Init(&param, feverParam);
    // Exploding blocks would fill a local gauge; here points come from the room alone, so no fever
    // is started.
    EXPECT_FALSE(fever.AddFeverPoint(Tapped({7, 7, 7})));
    fever.SetFeverGaugeRate(0.5f);
    EXPECT_EQ(fever.FeverPoint(), 50);
    fever.StartFever();
    fever.SetFeverGaugeRate(0.5f);
    // During a fever the same rate sets the time left instead of the points: half of 10 seconds is
    // 5.
    EXPECT_FLOAT_EQ(fever.FeverTimer(), 5.0f);
    // 7 seconds run past the 5 left; the timer stops at 0 and the update does not report an end.
    EXPECT_FALSE(fever.UpdateFever(7.0f));
    EXPECT_FLOAT_EQ(fever.FeverTimer(), 0.0f);
    EXPECT_TRUE(fever.IsFever()) << "the fever waits at 0 for the room's end";

    // Limits of 0: an empty gauge, never a division by zero.
    GameMultiInfo zero;
    zero.Init(0, 0, 1, 100, 1, nullptr, {}, 2);
    GameParam zeroParam;
    zeroParam.MultiInit(60, nullptr, {}, nullptr, {}, {}, {}, nullptr, nullptr, nullptr,
                        std::make_shared<GameMultiInfo>(zero));
    GameFeverMulti empty;
    empty.Init(&zeroParam, feverParam);
    empty.SetFeverGaugeRate(0.5f);
    EXPECT_FLOAT_EQ(empty.GetFeverGaugeRate(), 0.0f);
    // Starting the fever switches the rate from points to time, so the zero time limit is tested
    // as well.
    empty.StartFever();
    EXPECT_FLOAT_EQ(empty.GetFeverGaugeRate(), 0.0f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
