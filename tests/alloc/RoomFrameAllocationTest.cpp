// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "allocation_counter.h"
#include "tests/network/MultiRoomFixture.h"

namespace Zavel::Scenes::MultiGame {
namespace {

// A pair's room of two minutes: time enough on a loaded machine.
localserver::ServerOptions LongRooms() {
    static const localserver::testing::TempFolder folder;
    static const localserver::ServerOptions options = [] {
        RoomEdits edits = ShortRoomEdits;
        edits[0].second = "\"puzzleSecond\": 120";
        return RoomsWith(folder, edits);
    }();
    return options;
}

class RoomFrameAllocationTest : public MultiRoomFixture {
protected:
    RoomFrameAllocationTest() : MultiRoomFixture(LongRooms()) {}

    // What of a report's round trip the main thread's allocations are counted over: none of
    // it, the frames that read the room's answer, or also the sending and the frame after it,
    // where the sender's client writes the report to its socket.
    enum class Count { None, Reading, All };

    // One report of `sender`'s, and the frames until the room's answer has been applied.
    bool Report(WebSocket::WebSocketClient& sender, std::int64_t score, Count count) {
        const auto& play = manager->MultiPlay();
        Protocol::PuzzleDataSendProtocol data;
        data.score = score;
        const std::int64_t before = play.TotalScore();
        const auto counting = [&](Count from, const auto& step) {
            const std::uint64_t start = bench::ThreadAllocationCount();
            step();
            counted += count >= from ? bench::ThreadAllocationCount() - start : 0;
        };
        counting(Count::All, [&] {
            sender.SendData(WebSocketAPI::puzzle_data, data);
            harness.StepFrames(1);
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (play.TotalScore() == before && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            counting(Count::Reading, [&] { harness.StepFrames(1); });
        }
        return play.TotalScore() != before;
    }

    // The board settles and the play's clock shows each digit in its ones place, and the first
    // answers give the sockets' buffers, the parser and the draw lists their room; the team
    // score rolls up to show every digit in each of its places: a glyph shown for the first
    // time is kept by the font, and a place shown for the first time lays its text out anew.
    // The reports come from each of `senders` in turn.
    void Warm(const std::vector<WebSocket::WebSocketClient*>& senders) {
        harness.StepFrames(720);
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(Report(*senders[i % senders.size()], 1111, Count::None)) << "answer " << i;
        }
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(Report(*senders[i % senders.size()], 1, Count::None)) << "answer " << i;
        }
        engine::SceneObject* foreground = HudForeground();
        ASSERT_NE(foreground, nullptr);
        const auto teamScore = [&] {
            return DigitsAt(*foreground, "MultiScore/LabelTeamScore/ScoreText");
        };
        const auto& play = manager->MultiPlay();
        ASSERT_TRUE(
            StepRealUntil([&] { return teamScore() == std::to_string(play.TotalScore()); }, 10))
            << teamScore() << " against " << play.TotalScore();
    }

    void EnterThePlay() {
        ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
        ASSERT_NE(other, nullptr);
    }

    GameManagerMulti* manager = nullptr;
    std::uint64_t counted = 0;
};

// The room play entered as the app enters it on the local server. Each report of the other
// member comes back as a "puzzle_info" with a new total score, which a frame reads off the
// socket, unpacks, parses and applies to the play and its HUD. Counted on the main thread: the
// server's and the sockets' own threads run in this program too. The other member's sending
// is left out here.
TEST_F(RoomFrameAllocationTest, FramesApplyingTheRoomsMessagesAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterThePlay());
    ASSERT_NO_FATAL_FAILURE(Warm({other.get()}));
    const auto& play = manager->MultiPlay();
    const std::int64_t first = play.TotalScore();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Report(*other, 1, Count::Reading)) << "answer " << i;
    }
    EXPECT_EQ(play.TotalScore(), first + 30);
    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(manager->State(), EState::Move) << "the play went on throughout";
}

// The player's own reports go out through the room's client that the play was handed, the
// other member's through its own: the sending (the text, the frame, its hand-over to the
// socket's thread) and the frame that writes it allocate nothing either, once warm.
TEST_F(RoomFrameAllocationTest, SendingReportsAndWritingThemAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterThePlay());
    const auto* info = manager->GetGameParam()->GetGameMultiInfo();
    ASSERT_NE(info, nullptr);
    WebSocket::WebSocketClient* own = info->WebSocketClient().get();
    ASSERT_NE(own, nullptr);
    ASSERT_NO_FATAL_FAILURE(Warm({own, other.get()}));
    const auto& play = manager->MultiPlay();
    const std::int64_t first = play.TotalScore();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Report(i % 2 == 0 ? *own : *other, 1, Count::All)) << "answer " << i;
    }
    EXPECT_EQ(play.TotalScore(), first + 30);
    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(manager->State(), EState::Move) << "the play went on throughout";
}

}  // namespace
}  // namespace Zavel::Scenes::MultiGame
