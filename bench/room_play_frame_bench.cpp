// A busy frame of the multiplayer room play, entered as the app enters it: three scripted
// members and the player meet in matching on the local server, the room's handshake starts the
// play, the board holds 150 blocks and, in the room's fever, the big block, and each frame
// applies one "puzzle_info" that the room sent for another member's report. No drawing, as in
// the single play's frame benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "allocation_counter.h"
#include "tests/network/MultiRoomFixture.h"

namespace {

using namespace Zavel::Scenes::MultiGame;

struct RoomOfFour : MultiRoomFixture {
    RoomOfFour() : MultiRoomFixture(RoomsOfFour()) {}
    void TestBody() override {}
    void Frame() { harness.StepFrames(1); }

    bool Enter() {
        EnterRoomWithOthers({"Ann", "Ben", "Cid"});
        manager = Manager();
        return manager && others.size() == 3u &&
               StepRealUntil([&] { return manager->State() == EState::Move; }) && Fill() &&
               BringTheBigBlock();
    }
    // Another member's fever points fill the room's gauge, and the room's fever brings the big
    // block onto the player's board too.
    bool BringTheBigBlock() {
        Protocol::PuzzleDataSendProtocol report;
        report.feverPoint = 3000;
        others.front()->SendData(WebSocketAPI::puzzle_data, report);
        return StepRealUntil([&] { return BigBlockLanded(*manager->BlockManager()); }, 10);
    }
    // The board grown to its busy size a few blocks a frame, as support blocks come in.
    bool Fill() {
        auto& board = *manager->BlockManager();
        return StepRealUntil(
            [&] {
                for (int i = std::min(4, kBlocks - board.GetBlockList().Count()); i > 0; --i) {
                    board.AddCharaBlock(-1, 1);
                }
                return board.GetBlockList().Count() >= kBlocks;
            },
            20);
    }
    static constexpr int kBlocks = 150;
    // Another member reports a little score, and the room's answer is given the time to come
    // back over loopback before the frame that applies it. The scripted member's client writes
    // its report in the frame after it is sent, a frame of its own here: the room's members
    // play in other programs, so what that writing costs is no part of the player's frame.
    void ReportFromOther(std::size_t n) {
        Protocol::PuzzleDataSendProtocol report;
        report.score = 1;
        others[n % others.size()]->SendData(WebSocketAPI::puzzle_data, report);
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }

    // The player's own report, as the play sends it after a chain, through the room's client
    // the play was handed; the frame that follows writes it to the socket.
    void ReportOwn() {
        Protocol::PuzzleDataSendProtocol report;
        report.score = 1;
        manager->GetGameParam()->GetGameMultiInfo()->WebSocketClient()->SendData(
            WebSocketAPI::puzzle_data, report);
    }

    GameManagerMulti* manager = nullptr;
};

// Each frame applies another member's report; with `ownReports` the player reports in it too.
void RunRoomFrames(benchmark::State& state, bool ownReports) {
    RoomOfFour room;
    if (!room.Enter()) {
        state.SkipWithError(
            "the room of four never reached its play with the board filled and the big block in");
        return;
    }
    // The sender's buffers take their room from its first reports.
    for (int i = 0; ownReports && i < 20; ++i) {
        room.ReportOwn();
        room.ReportFromOther(static_cast<std::size_t>(i));
    }
    const auto& play = room.manager->MultiPlay();
    std::int64_t infoFrames = 0;
    std::uint64_t frameAllocations = 0;
    std::uint64_t mainAllocations = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        room.ReportFromOther(n++);
        const std::int64_t before = play.TotalScore();
        const std::uint64_t allocationsBefore = bench::AllocationCount();
        const std::uint64_t mainBefore = bench::ThreadAllocationCount();
        state.ResumeTiming();
        if (ownReports) {
            room.ReportOwn();
        }
        room.Frame();
        state.PauseTiming();
        // Counted over the frame alone: in the whole program, where the server's and the
        // members' socket threads add theirs, and on the frame's own thread.
        frameAllocations += bench::AllocationCount() - allocationsBefore;
        mainAllocations += bench::ThreadAllocationCount() - mainBefore;
        infoFrames += play.TotalScore() != before ? 1 : 0;
        state.ResumeTiming();
    }
    const auto perFrame = [&](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters["infoFrames"] = perFrame(static_cast<double>(infoFrames));
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(frameAllocations));
    state.counters["main_allocs_per_frame"] = perFrame(static_cast<double>(mainAllocations));
    state.counters["blocks"] =
        static_cast<double>(room.manager->BlockManager()->GetBlockList().Count());
    state.counters["bigBlock"] = room.manager->BlockManager()->BigBlock() ? 1 : 0;
    state.counters["fever"] = play.IsFever() ? 1 : 0;
    state.counters["members"] = static_cast<double>(play.MemberInfos().size());
}
void BM_RoomPlayFrame(benchmark::State& state) {
    RunRoomFrames(state, false);
}
BENCHMARK(BM_RoomPlayFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_RoomPlayFrameReporting(benchmark::State& state) {
    RunRoomFrames(state, true);
}
BENCHMARK(BM_RoomPlayFrameReporting)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
