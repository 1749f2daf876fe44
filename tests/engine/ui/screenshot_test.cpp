/*
 * Renders small canvases through SoftwareBackend and reads the pixels back. RenderSystem owns the
 * backend, and each test keeps a raw pointer to it that is good for as long as render lives. The
 * scene is built first, StepFrames(1) then draws it, and the pixel checks come last. Boxes and
 * pixels share one coordinate system, so a box centred at (100, 100) is read at pixel (100, 100).
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/expect_pixel.h"

using engine::Color;

using Zavel::TestSupport::ExpectPixel;

TEST(CanvasScreenshot, ASmallCanvasRendersInSoftware) {
    ui_test::UiFixture f;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Taken before the move below, which leaves owned empty.
    engine::SoftwareBackend* backend = owned.get();
    // Declared after f, so it is destroyed before the fixture whose runtime it uses.
    engine::RenderSystem render(f.h.GetRuntime(), std::move(owned));

    // Created first, so the later siblings draw over it.
    engine::Image* background = f.Box("background", {320, 568}, {640, 1136});
    background->SetColor({0, 0, 1, 1});
    f.Box("white", {100, 100}, {100, 100});
    engine::Image* half = f.Box("half red", {300, 100}, {100, 100});
    half->SetColor({1, 0, 0, 1});
    // Half red over the blue background gives (0.5, 0, 0.5).
    half->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Image* grey = f.Box("grey", {500, 100}, {100, 100});
    grey->SetColor({1, 0, 0, 1});
    grey->Owner().AddComponent<engine::GraphicEffect>()->SetToneLevel(1);
    engine::Image* view = f.Box("view", {320, 800}, {100, 100});
    view->SetColor({0, 0, 0, 1});
    view->Owner().AddComponent<engine::RectMask>();
    // Unmasked, the bar would cover x 120 to 520, so the pixel at (200, 800) shows the blue
    // background because of the RectMask.
    engine::Image* bar = f.Child("bar", &view->Owner(), {0, 0}, {400, 20});
    bar->SetColor({0, 1, 0, 1});

    f.h.StepFrames(1);
    ASSERT_EQ(backend->Frame().Width(), 640);
    ExpectPixel(*backend, 10, 1000, {0, 0, 1, 1});
    ExpectPixel(*backend, 100, 100, {1, 1, 1, 1});
    ExpectPixel(*backend, 300, 100, {0.5f, 0, 0.5f, 1});
    // Red's weight in the usual luma sum; pure red turned fully grey has this value in all three
    // channels.
    float luma = 0.299f;
    ExpectPixel(*backend, 500, 100, {luma, luma, luma, 1});
    ExpectPixel(*backend, 320, 800, {0, 1, 0, 1});
    ExpectPixel(*backend, 320, 830, {0, 0, 0, 1});
    ExpectPixel(*backend, 200, 800, {0, 0, 1, 1});
}

TEST(CanvasScreenshot, TextDrawsItsGlyphsInsideItsRectangle) {
    ui_test::UiFixture f;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(f.h.GetRuntime(), std::move(owned));
    // A white "あ" and "A" side by side in a 200 × 100 box centred at (320, 568).
    engine::SceneObject* o = engine::SceneObject::Create("label", f.root);
    f.Rect(o, {0, 0}, {200, 100});
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontResource(engine::Font::kDefaultResource);
    text->SetFontSize(60);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    // The literal is split because a hex escape takes in every hex digit that follows, and A is
    // one: joined, the last byte and the letter would be read as a single escape.
    text->SetText(
        "\xE3\x81\x82"
        "A");

    f.h.StepFrames(1);
    int inside[2] = {0, 0}, outside = 0;
    // Every second pixel is sampled in both directions, so the counts below are about a quarter of
    // the real ink.
    for (int y = 0; y < 1136; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            if (backend->PixelAt(x, y).r < 0.5f) {
                continue;
            }
            bool inBox = x >= 220 && x < 420 && y >= 518 && y < 618;
            if (!inBox) {
                ++outside;
            } else {
                ++inside[x < 320 ? 0 : 1];
            }
        }
    }
    EXPECT_EQ(outside, 0);
    // Both glyphs leave ink, each in its own half of the centred line.
    EXPECT_GT(inside[0], 20);
    EXPECT_GT(inside[1], 20);
}

// A coloured run draws in its own colour, not multiplied into the text's: a blue text with a
// red run shows blue and red ink side by side.
TEST(CanvasScreenshot, AColouredRunDrawsInItsOwnColour) {
    ui_test::UiFixture f;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(f.h.GetRuntime(), std::move(owned));
    engine::SceneObject* o = engine::SceneObject::Create("label", f.root);
    f.Rect(o, {0, 0}, {200, 100});
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontResource(engine::Font::kDefaultResource);
    text->SetFontSize(60);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetColor({0, 0, 1, 1});
    text->SetText("\xE3\x81\x82<color=#ff0000>\xE3\x81\x82</color>");

    f.h.StepFrames(1);
    // The checks below read the backend, not this file, so the picture serves for viewing alone.
    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_rich_text.png").string());
    int blue[2] = {0, 0}, red[2] = {0, 0};
    for (int y = 518; y < 618; ++y) {
        for (int x = 220; x < 420; ++x) {
            const Color c = backend->PixelAt(x, y);
            const int half = x < 320 ? 0 : 1;
            // A pixel counts when one channel is strong and the other weak, which leaves out
            // blended edges. Red multiplied into the text's blue would give black and leave red[1]
            // at 0.
            blue[half] += c.b > 0.5f && c.r < 0.2f;
            red[half] += c.r > 0.5f && c.b < 0.2f;
        }
    }
    EXPECT_GT(blue[0], 100);
    EXPECT_EQ(red[0], 0);
    EXPECT_GT(red[1], 100);
    EXPECT_EQ(blue[1], 0);
}
