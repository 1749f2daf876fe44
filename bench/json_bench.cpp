// Reading and writing a 1 MB answer, a message master of 10,000 entries, with
// the game's converter and with nlohmann-json, both into the same typed map.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "Common/Json/JsonConverter.h"

namespace {

using Zavel::Common::Json::Field;
using Zavel::Common::Json::JsonConverter;
using Zavel::Common::Json::OrderedMap;

using MessageMap = OrderedMap<std::string, std::string>;

struct MessageMasterAnswer {
    MessageMap msgMast;
    static constexpr auto Fields() {
        return std::tuple{Field("msgMast", &MessageMasterAnswer::msgMast)};
    }
};

const MessageMasterAnswer& Answer() {
    static const MessageMasterAnswer answer = [] {
        MessageMasterAnswer a;
        for (int i = 0; i < 10'000; ++i) {
            a.msgMast.Set("G_common_dialog_msg_" + std::to_string(i),
                          "通信エラーが発生しました。\\n再度お試しください。"
                          "(" +
                              std::to_string(i) + ")");
        }
        return a;
    }();
    return answer;
}

const std::string& AnswerText() {
    static const std::string text = JsonConverter::ToJson(Answer());
    return text;
}

void ZavelRead(benchmark::State& state) {
    state.SetLabel(std::to_string(AnswerText().size()) + " bytes");
    for (auto _ : state) {
        auto answer = JsonConverter::FromJson<MessageMasterAnswer>(AnswerText());
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(ZavelRead)->Unit(benchmark::kMillisecond);

void NlohmannRead(benchmark::State& state) {
    for (auto _ : state) {
        const auto json = nlohmann::json::parse(AnswerText());
        MessageMasterAnswer answer;
        for (const auto& [id, text] : json.at("msgMast").items()) {
            answer.msgMast.Set(id, text.get<std::string>());
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(NlohmannRead)->Unit(benchmark::kMillisecond);

void ZavelWrite(benchmark::State& state) {
    for (auto _ : state) {
        auto text = JsonConverter::ToJson(Answer());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(ZavelWrite)->Unit(benchmark::kMillisecond);

void NlohmannWrite(benchmark::State& state) {
    for (auto _ : state) {
        // Its ordered form finds keys by a linear search; the sorted one is the fair match.
        nlohmann::json json;
        auto& messages = json["msgMast"];
        for (const auto& [id, text] : Answer().msgMast) {
            messages[id] = text;
        }
        auto text = json.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(NlohmannWrite)->Unit(benchmark::kMillisecond);

}  // namespace
