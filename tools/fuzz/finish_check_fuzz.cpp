// Feeds arbitrary finish reports to the local server's check of a play's result, under the
// authored result bounds. The first two bytes say how many seconds ago the play started; the
// rest is the report's JSON. A report may be refused; one that is accepted holds no negative
// figure and none past what its time and erasures allow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/JsonException.h"
#include "engine/storage/files.h"
#include "tools/fuzz/fuzz_quiet.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/json_text.h"

namespace {

using localserver::IntegerAt;

constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kPlaySeconds = 90;

struct Subject {
    localserver::Json::JsonObject bounds;
    localserver::Json::JsonObject play;  // started at kNow, moved back by each input
};

Subject& TheSubject() {
    static Subject subject;
    return subject;
}

std::int64_t Bound(std::string_view key) {
    return IntegerAt(TheSubject().bounds, key).value_or(0);
}

void CheckAccepted(const localserver::PlayResult& result, std::int64_t secondsAgo) {
    const double seconds =
        static_cast<double>(std::min(secondsAgo, kPlaySeconds + Bound("playSecondsExtra")));
    const double erasable = seconds * static_cast<double>(Bound("erasedPerSecondMax"));
    const bool negative = result.score < 0 || result.coin < 0 || result.combo < 0 ||
                          result.erased < 0 || result.skills < 0 || result.fever < 0;
    if (negative || static_cast<double>(result.erased) > erasable ||
        result.coin > Bound("coinMax") || result.combo > Bound("comboMax") ||
        result.score / std::max<std::int64_t>(Bound("blockScoreMax"), 1) > result.erased) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    const auto fixtures = engine::ReadAllText(ZAVEL_CONTENT_DIR "/server/puzzle.json");
    if (!fixtures) {
        __builtin_trap();
    }
    const localserver::Json::JsonObject puzzle = localserver::ReadJsonObject(*fixtures);
    const auto* bounds = localserver::ObjectAt(puzzle, "resultBounds");
    if (bounds == nullptr) {
        __builtin_trap();
    }
    Subject& subject = TheSubject();
    subject.bounds = *bounds;
    subject.play = localserver::ReadJsonObject(
        R"({"charaIds":["chara001","chara002","chara003"],"chests":{"chest_001":20,"chest_002":60}})");
    localserver::StartPlayClock(subject.play, kNow, kPlaySeconds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::int64_t secondsAgo = data[0] | (data[1] << 8);
    std::optional<localserver::Json::JsonObject> body;
    try {
        body = localserver::ReadJsonObject(
            std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    } catch (const localserver::Json::JsonException&) {
        return 0;
    }
    const localserver::CheckedResult checked = localserver::CheckPuzzleResult(
        *body, TheSubject().play, TheSubject().bounds, kNow + secondsAgo * 1000);
    if (!checked.refusal) {
        CheckAccepted(checked.result, secondsAgo);
    }
    return 0;
}
