// The title's three buttons drawn in software: each label lies on its own plate, on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::Scenes::Title {
namespace {

class TitleButtonsScreenshotTest : public Zavel::TestSupport::TitleAppFixture {};

TEST_F(TitleButtonsScreenshotTest, EveryLabelFitsOnItsButton) {
    BootToTheTitle();
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_title_buttons.png");

    auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
    ASSERT_NE(title, nullptr);
    // Centres on the 640 × 1136 screen (origin lower-left) of the buttons built 180 × 56.
    struct Case {
        const char* label;
        Zavel::Common::UIComponents::UIButton* button;
        int centreX;
    };
    const Case cases[] = {
        {"お問い合わせ", title->toInquiryButton.Get(), 120},
        {"データ引き継ぎ", title->accountMigrationButton.Get(), 320},
        {"キャッシュ削除", title->cacheClearButton.Get(), 520},
    };
    constexpr int kCentreY = 568 - 420, kHalfWidth = 90, kHalfHeight = 28;
    auto white = [](engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.button, nullptr);
        auto* label =
            c.button->Owner().GetComponentInChildren<Zavel::Common::UIComponents::UIText::UIText>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetViewText(), c.label);
        EXPECT_LE(label->PreferredWidth(),
                  engine::RectTransform::Of(label->Owner()).GetRect().width)
            << "the label wraps or runs over";
        // The label's ink: on the plate, in one band of rows, from near its left to its right.
        int left = 640, right = 0, bottom = 1136, top = 0;
        for (int y = kCentreY - kHalfHeight - 8; y < kCentreY + kHalfHeight + 8; ++y) {
            for (int x = c.centreX - kHalfWidth - 8; x < c.centreX + kHalfWidth + 8; ++x) {
                if (white(backend->PixelAt(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    bottom = std::min(bottom, y), top = std::max(top, y);
                }
            }
        }
        ASSERT_LT(left, right) << "nothing drawn";
        EXPECT_GE(left, c.centreX - kHalfWidth);
        EXPECT_LE(right, c.centreX + kHalfWidth);
        EXPECT_GE(bottom, kCentreY - kHalfHeight);
        EXPECT_LE(top, kCentreY + kHalfHeight);
        EXPECT_LT(top - bottom, 2 * kHalfHeight * 3 / 4) << "more than one line";
    }
}

// After the start animation the six character plates stand in their row beneath the logo,
// each in its place, and none of them reaches into the logo's rectangle.
TEST_F(TitleButtonsScreenshotTest, TheCharacterPlatesStandInARowClearOfTheLogo) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    BootToTheTitle();
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_title_logo.png");

    auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
    ASSERT_NE(title, nullptr);
    std::vector<engine::Color> plates;
    for (const char* name : {"orlea", "ebrin", "tivna", "vemara", "quessa", "wenra"}) {
        engine::SceneObject* place = title->Owner().Find(std::string("Main/") + name);
        ASSERT_NE(place, nullptr) << name;
        plates.push_back(place->GetComponentInChildren<engine::Image>()->GetColor());
    }
    auto isPlate = [&](engine::Color c) {
        return std::any_of(plates.begin(), plates.end(), [c](engine::Color p) {
            return std::fabs(c.r - p.r) + std::fabs(c.g - p.g) + std::fabs(c.b - p.b) < 0.06f;
        });
    };
    // The row's centres on the 640 × 1136 screen (origin lower-left): 100 apart from x 70, at
    // y 568 − 140.
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const engine::Color c = backend->PixelAt(70 + 100 * static_cast<int>(i), 428);
        EXPECT_TRUE(std::fabs(c.r - plates[i].r) + std::fabs(c.g - plates[i].g) < 0.06f)
            << "plate " << i << " in its place";
    }
    // The logo's rectangle: 600 × 120 at 120 above the centre.
    int plateInLogo = 0;
    for (int y = 568 + 60; y < 568 + 180; y += 2) {
        for (int x = 20; x < 620; x += 2) {
            plateInLogo += isPlate(backend->PixelAt(x, y)) ? 1 : 0;
        }
    }
    EXPECT_EQ(plateInLogo, 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Title
