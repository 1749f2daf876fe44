// Reading and writing a 1 MB answer, a message master of 10,000 entries, with
// the game's converter and with nlohmann-json, both into the same typed map; reading
// is also measured at 0.1 and 10 MB, to show how it grows with the answer, and beside
// RapidJSON's document, the quickest common reader, converted into the same map.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "Common/Json/JsonConverter.h"

namespace {

using Zavel::Common::Json::Field;
using Zavel::Common::Json::JsonConverter;
using Zavel::Common::Json::OrderedMap;

using MessageMap = OrderedMap<std::string, std::string>;

// One record that all the readers fill, so their results are comparable. The game's converter
// finds the member through Fields(); the nlohmann-json and RapidJSON readers look up "msgMast" by
// hand, so a renamed key must change there too.
struct MessageMasterAnswer {
    MessageMap msgMast;
    static constexpr auto Fields() {
        return std::tuple{Field("msgMast", &MessageMasterAnswer::msgMast)};
    }
};

constexpr int kEntries = 10'000;  // about 1 MB

// The index makes each id unique, so the map ends up with exactly the requested number of entries.
MessageMasterAnswer MakeAnswer(int entries) {
    MessageMasterAnswer a;
    for (int i = 0; i < entries; ++i) {
        // The doubled backslash puts a backslash and an n into the text, not a line break, so
        // writers must escape it and readers must undo that. Entry 5 gets the id
        // "G_common_dialog_msg_5" and a message ending in "(5)".
        a.msgMast.Set("G_common_dialog_msg_" + std::to_string(i),
                      "通信エラーが発生しました。\\n再度お試しください。"
                      "(" +
                          std::to_string(i) + ")");
    }
    return a;
}

const MessageMasterAnswer& Answer() {
    static const MessageMasterAnswer answer = MakeAnswer(kEntries);
    return answer;
}

// Serialized once and kept, so the reads of the default size and the byte counts of both writers
// rest on the same text.
const std::string& AnswerText() {
    static const std::string text = JsonConverter::ToJson(Answer());
    return text;
}

// The answer text of state.range(0) entries.
std::string TextOf(const benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    // Only the 10,000 size reuses the kept text; 1,000 and 100,000 entries are built and
    // serialized on each call, which is why callers do this before their timed loop.
    return entries == kEntries ? AnswerText() : JsonConverter::ToJson(MakeAnswer(entries));
}

void AnswerSizes(benchmark::internal::Benchmark* b) {
    b->Arg(kEntries / 10)->Arg(kEntries)->Arg(kEntries * 10);
}

void ZavelRead(benchmark::State& state) {
    const std::string text = TextOf(state);
    state.SetLabel(std::to_string(text.size()) + " bytes");
    for (auto _ : state) {
        // The record is created and destroyed inside the iteration, so freeing its strings is part
        // of the measured time.
        auto answer = JsonConverter::FromJson<MessageMasterAnswer>(text);
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ZavelRead)->Apply(AnswerSizes)->Unit(benchmark::kMillisecond);

void NlohmannRead(benchmark::State& state) {
    const std::string text = TextOf(state);
    for (auto _ : state) {
        const auto json = nlohmann::json::parse(text);
        MessageMasterAnswer answer;
        // nlohmann::json keeps object keys sorted, so entries arrive in string order, with
        // "..._10" ahead of "..._2", and not in the order they were written.
        for (const auto& [id, message] : json.at("msgMast").items()) {
            answer.msgMast.Set(id, message.get<std::string>());
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(NlohmannRead)->Apply(AnswerSizes)->Unit(benchmark::kMillisecond);

void RapidJsonRead(benchmark::State& state) {
    const std::string text = TextOf(state);
    for (auto _ : state) {
        rapidjson::Document json;
        json.Parse(text.data(), text.size());
        // RapidJSON reports bad input through a flag and does not throw, so it must be checked
        // before the document is used.
        if (json.HasParseError() || !json.IsObject()) {
            state.SkipWithError("RapidJSON refused the answer");
            break;
        }
        const auto& messages = json["msgMast"];
        MessageMasterAnswer answer;
        // The parsed document already knows its member count, so the map can be sized before the
        // copying starts.
        answer.msgMast.Reserve(messages.MemberCount());
        for (const auto& [id, message] : messages.GetObject()) {
            // Passing the stored length spares a scan for the terminator and keeps any null
            // characters inside the string.
            answer.msgMast.Set(std::string(id.GetString(), id.GetStringLength()),
                               std::string(message.GetString(), message.GetStringLength()));
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RapidJsonRead)->Apply(AnswerSizes)->Unit(benchmark::kMillisecond);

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
        // Indexing a null value turns it into an object, so neither level needs to be created
        // first.
        auto& messages = json["msgMast"];
        for (const auto& [id, text] : Answer().msgMast) {
            messages[id] = text;
        }
        auto text = json.dump();
        benchmark::DoNotOptimize(text);
    }
    // Uses the size of the game converter's text, as ZavelWrite does, so both rates count the same
    // bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AnswerText().size()));
}
BENCHMARK(NlohmannWrite)->Unit(benchmark::kMillisecond);

}  // namespace
