// Text layout of 1,000 characters of mixed Japanese and Latin text, wrapped into a
// rectangle, with the glyphs already cached (as for every frame after the first); and the
// software rasteriser drawing a full screen of UI, and a busy 1280 × 720 play screen beside
// the per-pixel shading it must match.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/render_error.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/text_generator.h"
#include "engine/render/texture.h"
#include "engine/text/utf.h"
#include "tests/engine/render/busy_frame.h"
#include "tests/engine/render/reference_rasterizer.h"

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

// Two triangles of a quad, counter-clockwise, uv over the whole texture.
void AddQuad(engine::DrawCommand& command, engine::Rect r, engine::Color color) {
    const engine::Vertex bl{{r.x, r.y}, {0, 0}, color}, br{{r.XMax(), r.y}, {1, 0}, color};
    const engine::Vertex tr{{r.XMax(), r.YMax()}, {1, 1}, color};
    const engine::Vertex tl{{r.x, r.YMax()}, {0, 1}, color};
    command.vertices.insert(command.vertices.end(), {bl, br, tr, tr, tl, bl});
}

engine::TexturePtr PatternTexture(int side) {
    auto texture = std::make_shared<engine::Texture>(side, side);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    for (std::size_t p = 0; p < pixels.size(); ++p) {
        pixels[p] = static_cast<std::uint8_t>((p * 37) ^ (p >> 7));
    }
    return texture;
}

// A 640 × 1136 frame: a textured background over the whole screen, a translucent panel, 45
// textured cells in a grid (every other one toned grey with an add colour) and a clipped
// row of 20 plain badges.
void BM_RasterizeFullScreen(benchmark::State& state) {
    constexpr int kWidth = 640, kHeight = 1136;
    engine::DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    const engine::TexturePtr background = PatternTexture(256), icon = PatternTexture(64);
    list.Add(background);
    AddQuad(list.commands.back(), {0, 0, kWidth, kHeight}, {1, 1, 1, 1});
    list.Add(nullptr);
    AddQuad(list.commands.back(), {20, 100, 600, 900}, {0, 0, 0, 0.6f});
    for (int i = 0; i < 45; ++i) {
        const bool toned = i % 2 == 1;
        list.Add(icon, std::nullopt, toned ? 1.0f : 0.0f,
                 toned ? engine::Color{0.2f, 0.1f, 0, 0} : engine::Color::Clear());
        AddQuad(list.commands.back(),
                {40.0f + static_cast<float>(i % 5) * 115, 150.0f + static_cast<float>(i / 5) * 90,
                 100, 80},
                {1, 0.9f, 0.8f, 0.95f});
    }
    list.Add(nullptr, engine::Rect{0, 1000, 500, 60});
    for (int i = 0; i < 20; ++i) {
        AddQuad(list.commands.back(), {10.0f + static_cast<float>(i) * 32, 1005, 28, 50},
                {0.9f, 0.3f, 0.2f, 0.8f});
    }
    engine::Texture target(kWidth, kHeight);
    for (auto _ : state) {
        engine::Rasterize(list, target);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_RasterizeFullScreen)->Unit(benchmark::kMillisecond);

// The rasteriser, or the per-pixel shading it replaced, drawing the tests' busy frame.
template <void (*Draw)(const engine::DrawList&, engine::Texture&)>
void BM_RasterizeBusyFrame(benchmark::State& state) {
    constexpr int kWidth = 1280, kHeight = 720;
    const engine::DrawList list = engine::testing::BusyFrame(kWidth, kHeight);
    engine::Texture target(kWidth, kHeight);
    for (auto _ : state) {
        Draw(list, target);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_RasterizeBusyFrame<engine::Rasterize>)
    ->Name("BM_RasterizeBusyFrame")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterizeBusyFrame<engine::testing::RasterizePerPixel>)
    ->Name("BM_RasterizeBusyFramePerPixel")
    ->Unit(benchmark::kMillisecond);

}  // namespace
