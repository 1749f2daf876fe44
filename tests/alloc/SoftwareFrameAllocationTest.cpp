// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "engine/render/draw_mask.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"

namespace {

constexpr float kWidth = 640, kHeight = 1136;

std::vector<engine::Vertex> ScreenQuad(float x0, float x1, engine::Color color) {
    const engine::Vertex bl{{x0, 0}, {0, 0}, color}, br{{x1, 0}, {1, 0}, color};
    const engine::Vertex tr{{x1, kHeight}, {1, 1}, color}, tl{{x0, kHeight}, {0, 1}, color};
    return {tl, tr, br, br, bl, tl};
}

// The whole screen in white, drawn inside a mask of its left or its right half.
engine::DrawList MaskedFrame(bool left) {
    auto mask = std::make_shared<engine::DrawMask>();
    engine::MaskPart& half = mask->parts.emplace_back();
    half.vertices = left ? ScreenQuad(0, kWidth / 2, {}) : ScreenQuad(kWidth / 2, kWidth, {});
    engine::DrawList list;
    list.clearColor = engine::Color::Black();
    engine::DrawCommand& white = list.Add(nullptr);
    white.vertices = ScreenQuad(0, kWidth, engine::Color::White());
    white.mask = std::move(mask);
    return list;
}

// A mask is covered over the whole screen's pixels. Frames drawn one after another, as a
// drive's shots are, cover their masks in the room the first one made, each mask afresh.
TEST(SoftwareFrameAllocationTest, MaskedFramesAllocateNothingOnceOneWasDrawn) {
    engine::Screen::SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const engine::DrawList frames[] = {MaskedFrame(true), MaskedFrame(false)};
    engine::SoftwareBackend backend;
    backend.Present(frames[0]);
    backend.Frame();
    // Red channels at a point of each half, frame by frame: 1 where the mask let it draw.
    std::array<std::array<float, 2>, 6> drawn{};
    const std::uint64_t before = bench::AllocationCount();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        backend.Present(frames[(i + 1) % 2]);
        drawn[i] = {backend.PixelAt(100, 500).r, backend.PixelAt(540, 500).r};
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool left = (i + 1) % 2 == 0;
        EXPECT_EQ(drawn[i], (std::array<float, 2>{left ? 1.0f : 0.0f, left ? 0.0f : 1.0f}))
            << "frame " << i;
    }
}

}  // namespace
