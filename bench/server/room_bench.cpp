// The local game server's room under play: four members on their own TLS WebSocket
// connections, matched and started through the server's own handshake, report in while the
// room answers each report with its state to every member. The members are the engine's
// WebSocket clients, each on its own thread, that only count what arrives: what is timed is the
// server's reading, the room and the framing out to four connections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/server/room_entry.h"
#include "engine/net/web_socket.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Network/WebSocket/WebSocketAPI.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/server.h"

namespace {

using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;

constexpr int kMembers = 4;

// What one member has read, by message name; written on its socket's thread, which tells
// `changed` after each frame so that the benchmark's thread waits without spinning beside the
// server on a busy machine.
struct Received {
    std::atomic<std::int64_t> matched = 0, ready = 0, started = 0, states = 0;
};

struct Changes {
    std::mutex mutex;
    std::condition_variable changed;

    void Tell() {
        { std::lock_guard lock(mutex); }
        changed.notify_all();
    }
};

class Member {
public:
    Member(const std::string& url, const std::string& caFile, Received& received, Changes& changes)
        : received(received), changes(changes) {
        engine::WebSocketSettings settings;
        settings.trust = engine::TlsTrust{caFile};
        engine::WebSocketCallbacks callbacks;
        callbacks.onMessages = [this](engine::WebSocketSegments segments) {
            for (const auto& segment : segments) {
                Take(segment);
            }
        };
        callbacks.onConnected = [this] {
            connected = true;
            this->changes.Tell();
        };
        callbacks.onFailed = [this](const engine::WebSocketError&) {
            failed = true;
            this->changes.Tell();
        };
        callbacks.onClosed = [this](engine::WebSocketCloseReason) {
            failed = true;
            this->changes.Tell();
        };
        socket = std::make_unique<engine::WebSocket>(url, settings, callbacks);
        socket->Connect();
    }

    void Send(WebSocketAPI api, std::string_view json) {
        socket->Send(WebSocketDataAnalyzer::MakeSendData(api, json));
    }
    bool Connected() const { return connected; }
    bool Failed() const { return failed; }

private:
    // Frames may be split over messages: the start of an unfinished one is kept.
    void Take(const std::vector<std::uint8_t>& segment) {
        pending.insert(pending.end(), segment.begin(), segment.end());
        const std::size_t taken = WebSocketDataAnalyzer::AnalyzeReceiveData(
            pending,
            [this](std::string_view name, std::string_view) {
                if (name == "matching_done") {
                    ++received.matched;
                } else if (name == "puzzle_start_ready") {
                    ++received.ready;
                } else if (name == "puzzle_start") {
                    ++received.started;
                } else if (name == "puzzle_info") {
                    ++received.states;
                }
            },
            inflated);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(taken));
        changes.Tell();
    }

    Received& received;
    Changes& changes;
    engine::Bytes pending;
    engine::Bytes inflated;
    std::atomic<bool> connected = false;
    std::atomic<bool> failed = false;
    std::unique_ptr<engine::WebSocket> socket;
};

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A room of four on a fresh server, past its start.
class RoomOfFour {
public:
    RoomOfFour() : folder("zavel-bench-room"), server(Options(folder)) {
        for (int i = 0; i < kMembers; ++i) {
            const std::string token = bench::NewPlayersEntryToken(server.Api());
            members.push_back(std::make_unique<Member>(
                "wss://127.0.0.1:" + std::to_string(server.Port()) +
                    "/ws?t=" + PercentEncoded(token),
                server.Keys().caFile.string(), received[static_cast<std::size_t>(i)], changes));
        }
        Wait([this] {
            return std::all_of(members.begin(), members.end(),
                               [](const auto& member) { return member->Connected(); });
        });
        for (auto& member : members) {
            member->Send(WebSocketAPI::matching, "{}");
        }
        WaitAll([](const Received& r) { return r.matched >= 1; });
        for (auto& member : members) {
            member->Send(WebSocketAPI::room_enter, "{}");
            member->Send(WebSocketAPI::puzzle_start_request, "{}");
        }
        WaitAll([](const Received& r) { return r.ready >= 1; });
        for (auto& member : members) {
            member->Send(WebSocketAPI::puzzle_start_ready_ack, "{}");
        }
        // The start brings the room's first state.
        WaitAll([](const Received& r) { return r.started >= 1 && r.states >= 1; });
    }

    Member& At(int i) { return *members[static_cast<std::size_t>(i)]; }
    std::int64_t States(int i) const { return received[static_cast<std::size_t>(i)].states; }

    // Waits, within a generous bound, until every member has read `count` room states.
    void WaitForStates(std::int64_t count) {
        WaitAll([count](const Received& r) { return r.states >= count; });
    }

private:
    static localserver::ServerOptions Options(const Zavel::TestSupport::KeyFolder& folder) {
        localserver::ServerOptions options;
        options.keyFolder = folder.Keys();
        return options;
    }

    void WaitAll(const std::function<bool(const Received&)>& done) {
        Wait([&] { return std::all_of(received.begin(), received.end(), done); });
    }
    void Wait(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::unique_lock lock(changes.mutex);
        while (!done()) {
            for (const auto& member : members) {
                if (member->Failed()) {
                    throw std::runtime_error("a member's connection ended");
                }
            }
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the room did not answer");
            }
            changes.changed.wait_for(lock, std::chrono::milliseconds(100));
        }
    }

    Zavel::TestSupport::KeyFolder folder;
    localserver::Server server;
    Changes changes;
    std::array<Received, kMembers> received;
    std::vector<std::unique_ptr<Member>> members;
};

constexpr std::string_view kReport =
    R"({"score":100,"feverPoint":0,"bigFuboHit":0,"bigFuboBurst":0,)"
    R"("supportData":{"charaCardId":"chara_card_001_01","size":4}})";

// Every member sends a burst of reports at once; the room answers each with its state to all
// four. "reports_per_second" counts the reports taken in, "states_per_second" the states sent.
void BM_LocalServerRoomMessages(benchmark::State& state) {
    constexpr int kReportsPerMember = 64;
    RoomOfFour room;
    std::int64_t expected = room.States(0);
    for (auto _ : state) {
        for (int r = 0; r < kReportsPerMember; ++r) {
            for (int m = 0; m < kMembers; ++m) {
                room.At(m).Send(WebSocketAPI::puzzle_data, kReport);
            }
        }
        expected += kReportsPerMember * kMembers;
        room.WaitForStates(expected);
    }
    const double reports = static_cast<double>(state.iterations()) * kReportsPerMember * kMembers;
    state.counters["reports_per_second"] = benchmark::Counter(reports, benchmark::Counter::kIsRate);
    state.counters["states_per_second"] =
        benchmark::Counter(reports * kMembers, benchmark::Counter::kIsRate);
}
// Bounded, so that the room's play time (a minute) outlasts the run.
BENCHMARK(BM_LocalServerRoomMessages)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

// One report at a time until its state has reached all four members; the 99th percentile of
// those times is the counter "p99_us".
void BM_LocalServerRoomReportToEveryMember(benchmark::State& state) {
    RoomOfFour room;
    std::int64_t expected = room.States(0);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        room.At(static_cast<int>(micros.size() % kMembers))
            .Send(WebSocketAPI::puzzle_data, kReport);
        room.WaitForStates(++expected);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_LocalServerRoomReportToEveryMember)
    ->Iterations(3000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
