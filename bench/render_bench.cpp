// Text layout of 1,000 characters of mixed Japanese and Latin text, wrapped into a
// rectangle, with the glyphs already cached (as for every frame after the first).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/render_error.h"
#include "engine/render/text_generator.h"
#include "engine/text/utf.h"

namespace {

std::string ThousandCharacters() {
    const std::string piece = "ステージ12をクリアしました! Score 98,765 ボーナス獲得。\n";
    std::string text;
    while (engine::Utf8ToCodePoints(text + piece).size() <= 1000) {
        text += piece;
    }
    for (char32_t c : engine::Utf8ToCodePoints(piece)) {
        if (engine::Utf8ToCodePoints(text).size() == 1000) {
            break;
        }
        engine::AppendUtf8(text, c);
    }
    return text;
}

void BM_TextLayout(benchmark::State& state) {
    engine::TextSettings settings;
    try {
        settings.font = engine::Font::Load(engine::Font::kDefaultResource);
    } catch (const engine::RenderError& e) {
        state.SkipWithError(e.what());
        return;
    }
    settings.fontSize = 24;
    settings.extents = {600, 2000};
    settings.alignment = engine::TextAlignment::UpperCenter;
    const std::string text = ThousandCharacters();
    engine::TextGenerator generator;
    generator.Generate(text, settings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.Generate(text, settings).vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * generator.Layout().characterCount);
    state.counters["lines"] = static_cast<double>(generator.Layout().lines.size());
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
