// The local server under hostile load: small calls that inflate to a megabyte each (the request
// log keeps digests and a bounded start of each body, so 1,500 of them leave the process small:
// rss_added_MB), and a long multiplayer frame fed in small pieces
// (appended in place: its cost grows with its length, not its square).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/endpoint.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/multiplayer_frames.h"
#include "tools/localserver/server_keys.h"

namespace {

// What the process holds in memory now (not its peak).
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void BM_LocalServerInflatingCalls(benchmark::State& state) {
    const Zavel::TestSupport::KeyFolder folder("zavel-bench-memory");
    const localserver::ServerKeys keys = localserver::ServerKeys::Load(folder.Keys());
    localserver::GameApi api(localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), {});
    localserver::FaultTable faults;
    localserver::RequestLog log;
    localserver::Endpoint endpoint(keys, api, faults, log, nullptr);

    // One repeated letter: a megabyte of JSON, a couple of kilobytes on the wire.
    const std::string body = R"({"filler":")" + std::string(1000 * 1000, 'a') + "\"}";
    const std::string key = "0123456789abcdef";
    const auto publicKey =
        engine::RsaPublicKey::FromBase64(keys.rsa.ModulusBase64(), keys.rsa.ExponentBase64());
    localserver::IncomingRequest request;
    request.method = "POST";
    request.target = "/user/first";
    request.headers = {
        {"X-ENC", engine::Base64Encode(publicKey.EncryptPkcs1(engine::BytesFromString(key)))},
        {"X-COMMON",
         engine::Base64Encode(engine::BytesFromString(localserver::EncipherText("{}", key)))}};
    request.body = localserver::EncipherText(body, key);

    const double residentBefore = ResidentMegabytes();
    for (auto _ : state) {
        localserver::ServedRequest served = endpoint.Handle(request);
        endpoint.Record(std::move(served.entry));
        benchmark::DoNotOptimize(served.answer);
    }
    state.counters["wire_KB"] = static_cast<double>(request.body.size()) / 1024;
    state.counters["log_MB"] = static_cast<double>(log.Bytes()) / (1024 * 1024);
    // What the calls left in memory; the rest is the process's own. Under the sanitizers their
    // quarantine of freed memory counts too (ASAN_OPTIONS=quarantine_size_mb=0 leaves it out).
    state.counters["rss_added_MB"] = ResidentMegabytes() - residentBefore;
}
BENCHMARK(BM_LocalServerInflatingCalls)->Iterations(1500)->Unit(benchmark::kMillisecond);

void BM_LocalServerLongFrameInPieces(benchmark::State& state) {
    using Zavel::Common::Network::WebSocket::WebSocketAPI;
    using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
    // Letters drawn at random hardly compress: the frame stays near a megabyte on the wire.
    std::mt19937 random(7);
    std::string filler(1200 * 1000, 'a');
    for (char& c : filler) {
        c = static_cast<char>('a' + random() % 26);
    }
    const engine::Bytes frame =
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_enter, R"({"x":")" + filler + "\"}");
    constexpr std::size_t kPiece = 16;
    std::size_t whole = 0;
    for (auto _ : state) {
        localserver::MultiplayerFrames frames;
        for (std::size_t at = 0; at < frame.size(); at += kPiece) {
            frames.Receive(engine::ByteView(frame).subspan(at, std::min(kPiece, frame.size() - at)),
                           [&](WebSocketAPI, std::string_view) { ++whole; });
        }
    }
    benchmark::DoNotOptimize(whole);
    state.counters["frame_KB"] = static_cast<double>(frame.size()) / 1024;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(BM_LocalServerLongFrameInPieces)->Unit(benchmark::kMillisecond);

}  // namespace
