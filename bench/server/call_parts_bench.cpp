// The parts of one title/info call on the local game server, without the network: the game
// API's turn (the part taken under its lock, with the players on disk) and the sealing of
// its answer into the envelope (beside other calls).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/key_folder.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/server.h"

namespace {

// Each call a fresh envelope digest, so that none is taken for a re-send.
void BM_LocalServerTitleInfoHandled(benchmark::State& state) {
    const Zavel::TestSupport::KeyFolder folder("zavel-bench-call-parts");
    std::filesystem::create_directories(folder.Root() / "data");
    localserver::GameApi api(localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES),
                             folder.Root() / "data" / localserver::kPlayersDatabase);
    std::size_t call = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            api.Handle("title/info", {}, {}, "envelope " + std::to_string(++call)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalServerTitleInfoHandled)->Unit(benchmark::kMicrosecond);

void BM_LocalServerTitleAnswerSealed(benchmark::State& state) {
    localserver::GameApi api(localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), "");
    const localserver::GameApi::Result result = api.Handle("title/info", {}, {}, "");
    const std::string key = "0123456789abcdef";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            result.part != nullptr
                ? localserver::EncipherAnswer(result.answerJson, *result.part, result.partAt, key)
                : localserver::EncipherText(result.answerJson, key));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalServerTitleAnswerSealed)->Unit(benchmark::kMicrosecond);

}  // namespace
