// The local server's ten-draw: one "gacha/lottery" decided, charged, granted and stored in the
// players database on disk, as the running server takes it behind the envelope. Its log of
// draws is kept to its bounded length first, so each iteration is a long-time player's draw.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/handlers/gacha_draw_log.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/sqlite_database.h"

namespace {

namespace Json = Zavel::Common::Json;

// A signed-in player of one game API, calling as the client does.
class BenchPlayer {
public:
    explicit BenchPlayer(localserver::GameApi& api) : api(api) {
        const std::string first = Call("user/first", {}).value_or("");
        deviceId = localserver::TextAt(ResponseOf(first), "deviceId").value_or("");
        Json::JsonObject body;
        localserver::Put(body, "deviceId", localserver::Text(deviceId));
        Call("user/registration", body);
        Call("user/login", {});
    }

    // The answer's text, or none when the server answered an error. Given a benchmark's state
    // whose timing is paused, it times the server's handling alone: making the request and
    // reading the answer are the client's work.
    std::optional<std::string> Call(const std::string& path, const Json::JsonObject& body,
                                    benchmark::State* timed = nullptr) {
        Json::JsonObject common;
        localserver::Put(common, "userNo", localserver::Integer(0));
        localserver::Put(common, "deviceId", localserver::Text(deviceId));
        localserver::Put(common, "osType", localserver::Text("android"));
        localserver::Put(common, "appVer", localserver::Text("1.0.0"));
        localserver::Put(common, "assetVer", localserver::Integer(1));
        localserver::Put(common, "token", token ? localserver::Text(*token) : localserver::Null());
        localserver::Put(common, "retryKey", localserver::Integer(++retryKey));
        if (timed != nullptr) {
            timed->ResumeTiming();
        }
        std::string answer = api.Handle(path, common, body, "").answerJson;
        if (timed != nullptr) {
            timed->PauseTiming();
        }
        const Json::JsonObject read = localserver::ReadJsonObject(answer);
        const Json::JsonObject* answered = localserver::ObjectAt(read, "common");
        if (answered == nullptr || localserver::ObjectAt(*answered, "error") != nullptr) {
            return std::nullopt;
        }
        if (auto given = localserver::TextAt(*answered, "token"); given && !given->empty()) {
            token = given;
        }
        return answer;
    }

    static Json::JsonObject ResponseOf(const std::string& answer) {
        const Json::JsonObject read = localserver::ReadJsonObject(answer);
        const Json::JsonObject* response = localserver::ObjectAt(read, "response");
        return response ? *response : Json::JsonObject{};
    }

    std::string deviceId;

private:
    localserver::GameApi& api;
    std::optional<std::string> token;
    std::int64_t retryKey = 0;
};

void BM_LocalServerTenDraw(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zavel-bench-gacha-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "players.sqlite";
    {
        localserver::GameApi api(localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), file);
        BenchPlayer player(api);
        {
            // Gems for every draw the benchmark may take.
            localserver::Database database(file);
            localserver::Statement(database,
                                   "UPDATE player SET state = json_set(state, "
                                   "'$.freeFuboGem', ?) WHERE device_id = ?")
                .Bind(1, std::int64_t{1000000000})
                .Bind(2, player.deviceId)
                .Run();
        }
        Json::JsonObject body;
        localserver::Put(body, "gachaId", localserver::Text("gacha_0001"));
        localserver::Put(body, "paymentType", localserver::Text("multi"));
        localserver::Put(body, "amount", localserver::Integer(10));
        for (std::size_t i = 0; i < localserver::kGachaLogKept; ++i) {
            if (!player.Call("gacha/lottery", body)) {
                state.SkipWithError("a warm-up draw was refused");
                break;
            }
        }
        for (auto _ : state) {
            state.PauseTiming();
            const bool drawn = player.Call("gacha/lottery", body, &state).has_value();
            state.ResumeTiming();
            if (!drawn) {
                state.SkipWithError("the draw was refused");
                break;
            }
        }
        // Items are cards drawn.
        state.SetItemsProcessed(state.iterations() * 10);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalServerTenDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
