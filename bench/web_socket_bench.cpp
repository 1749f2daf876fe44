// Multiplayer messages: framed messages per second through the WebSocket
// client (receive on the socket's thread, hand-over to the main thread,
// inflate, read into the record, dispatch) against the loopback TLS server and
// against the local game server's endpoint, the time a room of four takes to
// answer one report to every member, and the client's own cost of reading a
// segment of frames without a network.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "Common/Network/WebSocket/Protocol/MatchingDoneReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/MatchingSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyAckSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartRequestSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomEnterSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "bench/server/room_entry.h"
#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "loopback_game.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/loopback_web_socket_server.h"

namespace {

using namespace Zavel::Common::Network::WebSocket;
using Internal::Analyzer::WebSocketDataAnalyzer;

constexpr int kFramesPerSegment = 64;

// One segment of puzzle_info frames as the room server sends them mid-play.
engine::Bytes Segment() {
    const std::string body =
        R"({"totalScore":9007199254740993,"bigFuboSize":12,"bigFuboBurst":3,"isFever":true,)"
        R"("feverGauge":640,"supportList":[{"userNo":1,"size":4},{"userNo":2,"size":0},)"
        R"({"userNo":3,"size":7}],"currentUserNo":2,"nextUserNo":3})";
    engine::Bytes segment;
    for (int i = 0; i < kFramesPerSegment; ++i) {
        const engine::Bytes frame =
            WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::puzzle_info, body);
        segment.insert(segment.end(), frame.begin(), frame.end());
    }
    return segment;
}

// Steps frames without moving the clock until `condition` holds; throws after a generous bound
// of real time (the socket works on its own thread).
void PumpUntil(engine::testing::Harness& harness, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the WebSocket server did not answer");
        }
        harness.StepFrames(1, 0.0);
    }
}

void BM_WebSocketFramesThroughClient(benchmark::State& state) {
    engine::testing::Harness harness;
    engine::Log::SetEnabled(false);
    engine::loopback::TestAuthority authority{"Zavel Bench Authority"};
    const auto certificate = authority.IssueForLoopback();
    engine::loopback::TempFile caFile{authority.CertificatePem()};
    engine::loopback::LoopbackWebSocketServer server(&certificate,
                                                     engine::loopback::WebSocketServerMode::Echo);
    std::int64_t received = 0;
    WebSocketClient client(server.Url("/ws?t=bench"), nullptr, nullptr, false,
                           engine::TlsTrust{caFile.Path()});
    client.SetReceiveAction<Protocol::PuzzleInfoReceiveProtocol>(
        WebSocketAPI::puzzle_info,
        [&](const Protocol::PuzzleInfoReceiveProtocol& info) { received += info.nextUserNo > 0; });
    client.Connect();
    auto pumpUntil = [&](const std::function<bool()>& condition) { PumpUntil(harness, condition); };
    pumpUntil([&] { return client.State() == WebSocketClient::EState::Connection; });

    const engine::Bytes segment = Segment();
    for (auto _ : state) {
        const std::int64_t target = received + kFramesPerSegment;
        server.Send(segment);
        pumpUntil([&] { return received >= target; });
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerSegment);
    client.Disconnect();
    harness.StepFrames(1, 0.0);
}
BENCHMARK(BM_WebSocketFramesThroughClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Four members matched by the local game server's endpoint, entered in one room and past its
// handshake; each counts the puzzle_info answers it has read.
class RoomOfFourOnEndpoint {
public:
    static constexpr int kMembers = 4;

    explicit RoomOfFourOnEndpoint(bench::LoopbackGame& gameValue) : game(gameValue) {
        int matched = 0, ready = 0, started = 0;
        for (int i = 0; i < kMembers; ++i) {
            const std::string token = bench::NewPlayersEntryToken(game.server.Api());
            members.push_back(std::make_unique<WebSocketClient>(
                WebSocketUrl::Matching({"127.0.0.1", game.server.Port(), {}}, token), nullptr,
                nullptr, false, engine::TlsTrust{game.server.Keys().caFile.string()}));
            WebSocketClient& client = *members.back();
            client.SetReceiveAction<Protocol::MatchingDoneReceiveProtocol>(
                WebSocketAPI::matching_done, [&matched](const auto&) { ++matched; });
            client.SetReceiveAction<Protocol::PuzzleStartReadyReceiveProtocol>(
                WebSocketAPI::puzzle_start_ready, [&ready](const auto&) { ++ready; });
            client.SetReceiveAction<Protocol::PuzzleStartReadyReceiveProtocol>(
                WebSocketAPI::puzzle_start, [&started](const auto&) { ++started; });
            client.SetReceiveAction<Protocol::PuzzleInfoReceiveProtocol>(
                WebSocketAPI::puzzle_info,
                [this, i](const Protocol::PuzzleInfoReceiveProtocol& info) {
                    answers[static_cast<std::size_t>(i)] += info.totalScore > 0;
                });
            client.Connect();
            client.SendData(WebSocketAPI::matching, Protocol::MatchingSendProtocol{});
        }
        // The endpoint is the room server too: each member enters on the same connection.
        Pump([&] { return matched == kMembers; });
        for (auto& member : members) {
            member->SendData(WebSocketAPI::room_enter, Protocol::RoomEnterSendProtocol{});
            member->SendData(WebSocketAPI::puzzle_start_request,
                             Protocol::PuzzleStartRequestSendProtocol{});
        }
        Pump([&] { return ready == kMembers; });
        for (auto& member : members) {
            member->SendData(WebSocketAPI::puzzle_start_ready_ack,
                             Protocol::PuzzleStartReadyAckSendProtocol{});
        }
        Pump([&] { return started == kMembers; });
    }
    ~RoomOfFourOnEndpoint() {
        for (auto& member : members) {
            member->Disconnect();
        }
        game.client.harness.StepFrames(1, 0.0);
    }

    void Pump(const std::function<bool()>& condition) { PumpUntil(game.client.harness, condition); }
    WebSocketClient& First() { return *members.front(); }
    // Every member has read at least `count` answers of a scored report.
    bool AllAnswered(std::int64_t count) const {
        for (const std::int64_t n : answers) {
            if (n < count) {
                return false;
            }
        }
        return true;
    }
    std::int64_t Answers(int member) const { return answers[static_cast<std::size_t>(member)]; }

    static Protocol::PuzzleDataSendProtocol Report() {
        Protocol::PuzzleDataSendProtocol data;
        data.score = 100;
        data.supportData = {"chara_card_001_01", 4};
        return data;
    }

private:
    bench::LoopbackGame& game;
    std::vector<std::unique_ptr<WebSocketClient>> members;
    std::array<std::int64_t, kMembers> answers{};
};

// Round trips of the play's messages through the local game server's endpoint in a room of
// four: each iteration sends a batch of puzzle_data frames from one member and waits for the
// room's puzzle_info answers, so the figure holds the server's reading, the room and the
// framing to every member as well as the client's.
void BM_WebSocketFramesThroughLocalEndpoint(benchmark::State& state) {
    bench::LoopbackGame game;
    engine::Log::SetEnabled(false);
    RoomOfFourOnEndpoint room(game);
    const Protocol::PuzzleDataSendProtocol data = RoomOfFourOnEndpoint::Report();
    for (auto _ : state) {
        const std::int64_t target = room.Answers(0) + kFramesPerSegment;
        for (int i = 0; i < kFramesPerSegment; ++i) {
            room.First().SendData(WebSocketAPI::puzzle_data, data);
        }
        room.Pump([&] { return room.Answers(0) >= target; });
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerSegment);
}
BENCHMARK(BM_WebSocketFramesThroughLocalEndpoint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One member's report until the room's answer has reached every member of the four, one report
// at a time on loopback; the 99th percentile of those times is the counter "p99_us".
void BM_RoomReportAnsweredToEveryMember(benchmark::State& state) {
    bench::LoopbackGame game;
    engine::Log::SetEnabled(false);
    RoomOfFourOnEndpoint room(game);
    const Protocol::PuzzleDataSendProtocol data = RoomOfFourOnEndpoint::Report();
    std::vector<double> micros;
    std::int64_t sent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        room.First().SendData(WebSocketAPI::puzzle_data, data);
        ++sent;
        room.Pump([&] { return room.AllAnswered(sent); });
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (!micros.empty()) {
        std::sort(micros.begin(), micros.end());
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoomReportAnsweredToEveryMember)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WebSocketSegmentDecodeAndRead(benchmark::State& state) {
    const engine::Bytes segment = Segment();
    std::int64_t read = 0;
    for (auto _ : state) {
        const std::size_t taken = WebSocketDataAnalyzer::AnalyzeReceiveData(
            segment, [&](std::string_view, std::string_view json) {
                const auto info = Zavel::Common::Json::JsonConverter::FromJson<
                    Protocol::PuzzleInfoReceiveProtocol>(json);
                read += info && info->nextUserNo > 0;
            });
        benchmark::DoNotOptimize(taken);
    }
    benchmark::DoNotOptimize(read);
    state.SetItemsProcessed(state.iterations() * kFramesPerSegment);
}
BENCHMARK(BM_WebSocketSegmentDecodeAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace
