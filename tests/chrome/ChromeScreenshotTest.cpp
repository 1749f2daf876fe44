#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"

using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Dialog::ItemDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridLayout;
using Zavel::Scenes::Common::Dialog::Download::DownloadDialog;

namespace {

// Colours as the templates author them.
constexpr engine::Color kFrame{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kOk{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};
constexpr engine::Color kSelected{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kDeselected{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color kIconDefault{0.8f, 0.8f, 0.85f, 1};
constexpr engine::Color kGauge{0.98f, 0.75f, 0.2f, 1};
constexpr engine::Color kGaugeBack{0.55f, 0.5f, 0.45f, 1};
constexpr engine::Color kVemara{0xe0 / 255.f, 0x60 / 255.f, 0x70 / 255.f, 1};

void ExpectPixel(const engine::SoftwareBackend& backend, engine::Vec2 at, engine::Color expected) {
    const engine::Color c = backend.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    SCOPED_TRACE(testing::Message() << "pixel " << at.x << ", " << at.y);
    EXPECT_NEAR(c.r, expected.r, 0.03);
    EXPECT_NEAR(c.g, expected.g, 0.03);
    EXPECT_NEAR(c.b, expected.b, 0.03);
}

engine::Vec2 CentreOf(engine::SceneObject& o) {
    const auto c = engine::RectTransform::Of(o).WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

struct ChromeScreenshotTest : chrome_test::ChromeFixture {
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;

    ChromeScreenshotTest() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
    }
    void Save(const char* name) {
        backend->SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
    }
};

}  // namespace

TEST_F(ChromeScreenshotTest, AnItemDialogShowsItsIconOnceItArrived) {
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(
        shelf,
        AssetPath(AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog));
    ItemData coin;
    coin.itemType = ItemType::coin;
    coin.itemId = "coin";
    auto* dialog = ItemDialog::Create("報酬", coin, "コインを手に入れた", "期限なし", nullptr);
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(
        h, [&] { return dialog->itemImage->Owner().ChildCount() == 1; }));
    h.StepFrames(1);
    Save("zavel_item_dialog.png");
    ExpectPixel(*backend, {60, 568}, kFrame);
    ExpectPixel(*backend, {220, 378}, kOk);
    ExpectPixel(*backend, {320, 668}, kIconDefault);
    ExpectPixel(*backend, {10, 10}, {0, 0, 0, 1});
}

TEST_F(ChromeScreenshotTest, AToggleGridShowsTheSelectedButtonInItsOwnLook) {
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(
        shelf,
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog));
    ToggleButtonGridDialog* dialog = nullptr;
    ToggleButtonGridDialog::Create(
        ToggleButtonGridLayout::col3, "並び替え", {"レベル", "レア度", "入手順", "属性", "名前"},
        [](auto&, auto&) {}, [](auto&) {}, [] {}, [&](ToggleButtonGridDialog* d) { dialog = d; },
        nullptr, std::vector<int>{0, 4});
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return dialog != nullptr; }));
    h.StepFrames(2);
    Save("zavel_toggle_grid.png");
    const auto& buttons = dialog->ToggleButtons();
    ExpectPixel(*backend, CentreOf(buttons[0]->Owner()) + engine::Vec2{-60, 20}, kSelected);
    ExpectPixel(*backend, CentreOf(buttons[1]->Owner()) + engine::Vec2{-60, 20}, kDeselected);
    ExpectPixel(*backend, CentreOf(buttons[4]->Owner()) + engine::Vec2{-60, 20}, kSelected);
    ExpectPixel(*backend, {60, 568}, kFrame);
}

TEST_F(ChromeScreenshotTest, TheDownloadDialogShowsTheFirstCharacterAndAHalfGauge) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    dialog->Show(10);
    dialog->UpdateDownloadCountText(5);
    h.StepFrames(2);
    Save("zavel_download_dialog.png");
    ExpectPixel(*backend, {100, 328}, kGauge);
    ExpectPixel(*backend, {540, 328}, kGaugeBack);
    ExpectPixel(*backend, {210, 728}, kVemara);
}
