// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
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
};

// The room play entered as the app enters it on the local server. Each report of the other
// member comes back as a "puzzle_info" with a new total score, which a frame reads off the
// socket, unpacks, parses and applies to the play and its HUD. Counted on the main thread: the
// server's and the sockets' own threads run in this program too.
TEST_F(RoomFrameAllocationTest, FramesApplyingTheRoomsMessagesAllocateNothing) {
    GameManagerMulti* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterRoomPlay(manager));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(StepRealUntil([&] { return manager->State() == EState::Move; }));
    ASSERT_NE(other, nullptr);
    const auto& play = manager->MultiPlay();

    std::uint64_t counted = 0;
    // One report of the other member, its sending left out of the count, and the frames until
    // the room's answer has been applied.
    const auto report = [&](std::int64_t score, bool count) {
        Protocol::PuzzleDataSendProtocol data;
        data.score = score;
        const std::int64_t before = play.TotalScore();
        other->SendData(WebSocketAPI::puzzle_data, data);
        harness.StepFrames(1);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (play.TotalScore() == before && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::uint64_t start = bench::ThreadAllocationCount();
            harness.StepFrames(1);
            counted += count ? bench::ThreadAllocationCount() - start : 0;
        }
        return play.TotalScore() != before;
    };
    // The board settles and the play's clock shows each digit in its ones place, and the first
    // answers give the socket's buffers, the parser and the draw lists their room; the team
    // score rolls up to show every digit in each of its places: a glyph shown for the first time
    // is kept by the font, and a place shown for the first time lays its text out anew.
    harness.StepFrames(720);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(report(1111, false)) << "answer " << i;
    }
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(report(1, false)) << "answer " << i;
    }
    engine::SceneObject* foreground = HudForeground();
    ASSERT_NE(foreground, nullptr);
    const auto teamScore = [&] {
        return DigitsAt(*foreground, "MultiScore/LabelTeamScore/ScoreText");
    };
    ASSERT_TRUE(StepRealUntil([&] { return teamScore() == std::to_string(play.TotalScore()); }, 10))
        << teamScore() << " against " << play.TotalScore();
    const std::int64_t first = play.TotalScore();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(report(1, true)) << "answer " << i;
    }
    EXPECT_EQ(play.TotalScore(), first + 30);
    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(manager->State(), EState::Move) << "the play went on throughout";
}

}  // namespace
}  // namespace Zavel::Scenes::MultiGame
