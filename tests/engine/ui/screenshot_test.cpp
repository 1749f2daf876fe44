#include <gtest/gtest.h>

#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Color;

namespace {
void ExpectPixel(const engine::SoftwareBackend& backend, int x, int y, Color expected) {
    Color c = backend.PixelAt(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
    EXPECT_NEAR(c.r, expected.r, 0.02);
    EXPECT_NEAR(c.g, expected.g, 0.02);
    EXPECT_NEAR(c.b, expected.b, 0.02);
}
}  // namespace

TEST(CanvasScreenshot, ASmallCanvasRendersInSoftware) {
    ui_test::UiFixture f;
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(f.h.GetRuntime(), std::move(owned));

    engine::Image* background = f.Box("background", {320, 568}, {640, 1136});
    background->SetColor({0, 0, 1, 1});
    f.Box("white", {100, 100}, {100, 100});
    engine::Image* half = f.Box("half red", {300, 100}, {100, 100});
    half->SetColor({1, 0, 0, 1});
    half->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Image* grey = f.Box("grey", {500, 100}, {100, 100});
    grey->SetColor({1, 0, 0, 1});
    grey->Owner().AddComponent<engine::GraphicEffect>()->SetToneLevel(1);
    engine::Image* view = f.Box("view", {320, 800}, {100, 100});
    view->SetColor({0, 0, 0, 1});
    view->Owner().AddComponent<engine::RectMask>();
    engine::Image* bar = f.Child("bar", &view->Owner(), {0, 0}, {400, 20});
    bar->SetColor({0, 1, 0, 1});

    f.h.StepFrames(1);
    ASSERT_EQ(backend->Frame().Width(), 640);
    ExpectPixel(*backend, 10, 1000, {0, 0, 1, 1});
    ExpectPixel(*backend, 100, 100, {1, 1, 1, 1});
    ExpectPixel(*backend, 300, 100, {0.5f, 0, 0.5f, 1});
    float luma = 0.299f;
    ExpectPixel(*backend, 500, 100, {luma, luma, luma, 1});
    ExpectPixel(*backend, 320, 800, {0, 1, 0, 1});
    ExpectPixel(*backend, 320, 830, {0, 0, 0, 1});
    ExpectPixel(*backend, 200, 800, {0, 0, 1, 1});
}
