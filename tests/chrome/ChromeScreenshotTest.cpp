/*
 * Opens real dialogs, the header, the footer menu and the tutorial popups, draws them with a
 * software renderer and samples the result. A test steps frames until its screen has loaded or
 * settled, saves a PNG to the temp directory for a person to look at, then compares chosen points
 * with expected colours. The saved PNG is not compared with anything; the pixel and text checks
 * decide the outcome. Points are in screen coordinates with y growing upwards, so moving or
 * recolouring a widget in a template means changing the points or colours here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/expect_pixel.h"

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
// Written as bytes over 255, which gives about (0.24, 0.70, 0.44).
constexpr engine::Color kOk{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};
constexpr engine::Color kSelected{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kDeselected{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color kIconDefault{0.8f, 0.8f, 0.85f, 1};
constexpr engine::Color kGauge{0.98f, 0.75f, 0.2f, 1};
constexpr engine::Color kGaugeBack{0.55f, 0.5f, 0.45f, 1};
// The starter card's in-build pictures, of the colour its downloaded pictures and its blocks
// have.
constexpr engine::Color kStarterCard{0xf2 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1};
// Equal to kStarterCard, so colour alone cannot tell the block from the card; the sampled position
// has to.
constexpr engine::Color kStarterBlock{0xf2 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1};
constexpr engine::Color kVemara{0xe0 / 255.f, 0x60 / 255.f, 0x70 / 255.f, 1};

using Zavel::TestSupport::ExpectPixel;

// Whether a pixel of the box [from, to] is within 0.1 of the colour in every channel.
bool AnyPixelNear(const engine::SoftwareBackend& backend, engine::Vec2 from, engine::Vec2 to,
                  engine::Color colour) {
    // Both ends of the box are included, and fractions are cut off. The box {36, 1090} to {64,
    // 1110} is at most 29 x 21 = 609 pixels. A box whose ends are swapped has no pixels and gives
    // false.
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
            const engine::Color c = backend.PixelAt(x, y);
            // Red, green and blue must all match within the tolerance; alpha takes no part.
            if (std::abs(c.r - colour.r) < 0.1f && std::abs(c.g - colour.g) < 0.1f &&
                std::abs(c.b - colour.b) < 0.1f) {
                return true;
            }
        }
    }
    return false;
}

using chrome_test::CentreOf;

// Puts a software-rendered screen on top of the booted app, so that stepping frames also yields
// pixels to read back.
struct ChromeScreenshotTest : chrome_test::ChromeFixture {
    // Does not own the backend: render does, so this pointer is good for as long as render lives.
    engine::SoftwareBackend* backend = nullptr;
    // As a member of the derived fixture it is destroyed before the base, while the runtime it was
    // built on still exists.
    std::unique_ptr<engine::RenderSystem> render;

    ChromeScreenshotTest() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // Taken before the move below, after which owned is empty and would give null.
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
    }
    // Writes what the backend holds at the moment of the call, so frames must be stepped first.
    // The tests share one directory, so two tests using one name would claim the same path.
    void Save(const char* name) {
        backend->SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
    }
};

}  // namespace

TEST_F(ChromeScreenshotTest, AnItemDialogShowsItsIconOnceItArrived) {
    Zavel::TestSupport::BundleShelf shelf;
    // Listed before Create, so that the template can be found when the dialog asks for it.
    ShelveTemplate(
        shelf,
        AssetPath(AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog));
    ItemData coin;
    coin.itemType = ItemType::coin;
    coin.itemId = "coin";
    auto* dialog = ItemDialog::Create("報酬", coin, "コインを手に入れた", "期限なし", nullptr);
    // The icon arrives some frames after the dialog and is attached under itemImage, so a child
    // count of 1 is the sign that it is in.
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(
        h, [&] { return dialog->itemImage->Owner().ChildCount() == 1; }));
    // One further frame, so that the picture read below is drawn with the icon attached.
    h.StepFrames(1);
    Save("zavel_item_dialog.png");
    ExpectPixel(*backend, {60, 568}, kFrame);
    ExpectPixel(*backend, {220, 378}, kOk);
    ExpectPixel(*backend, {320, 668}, kIconDefault);
    // A point outside the dialog's frame stays black.
    ExpectPixel(*backend, {10, 10}, {0, 0, 0, 1});
}

TEST_F(ChromeScreenshotTest, AToggleGridShowsTheSelectedButtonInItsOwnLook) {
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(
        shelf,
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog));
    // Filled in by the callback given to Create, which may come frames later. The callback
    // captures this variable by reference, so the test must wait for it before using the dialog.
    ToggleButtonGridDialog* dialog = nullptr;
    // Five labels in three columns. The last argument preselects indices 0 and 4, which is why
    // buttons 0 and 4 are expected in the selected colour and button 1 in the other.
    ToggleButtonGridDialog::Create(
        ToggleButtonGridLayout::col3, "並び替え", {"レベル", "レア度", "入手順", "属性", "名前"},
        [](auto&, auto&) {}, [](auto&) {}, [] {}, [&](ToggleButtonGridDialog* d) { dialog = d; },
        nullptr, std::vector<int>{0, 4});
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return dialog != nullptr; }));
    h.StepFrames(2);
    Save("zavel_toggle_grid.png");
    const auto& buttons = dialog->ToggleButtons();
    // Sampled to the left of and above the centre, so that the button's fill is hit and not its
    // label.
    ExpectPixel(*backend, CentreOf(buttons[0]->Owner()) + engine::Vec2{-60, 20}, kSelected);
    ExpectPixel(*backend, CentreOf(buttons[1]->Owner()) + engine::Vec2{-60, 20}, kDeselected);
    ExpectPixel(*backend, CentreOf(buttons[4]->Owner()) + engine::Vec2{-60, 20}, kSelected);
    ExpectPixel(*backend, {60, 568}, kFrame);
}

TEST_F(ChromeScreenshotTest, TheDownloadDialogShowsTheFirstCharacterAndAHalfGauge) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    dialog->Show(10);
    // 5 of 10 files fill the gauge to 0.5, so at the same height x = 100 falls in the filled part
    // and x = 540 in the empty part.
    dialog->UpdateDownloadCountText(5);
    h.StepFrames(2);
    Save("zavel_download_dialog.png");
    ExpectPixel(*backend, {100, 328}, kGauge);
    ExpectPixel(*backend, {540, 328}, kGaugeBack);
    ExpectPixel(*backend, {210, 728}, kVemara);
}

TEST_F(ChromeScreenshotTest, TheHeaderShowsHeartsAndAPendingGemCost) {
    // The arguments are told apart by position alone. 12 is the level read back below; 500 and
    // 1000 stand in the places where SetBalance puts coins and gems. Swapping two numbers still
    // compiles and would show up only in the checks.
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        std::nullopt, std::nullopt, std::nullopt, 12, 0, 40, 80, 500, 0, 1000, 0, 9999, 3, 5,
        125000, 0, std::nullopt,
        Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    auto* header = OnScreen<Zavel::Scenes::Common::Header::Header>(
        AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__Header));
    // The pending cost is applied to the shown number: 1000 - 300 = 700, in the colour used for
    // items about to be consumed.
    header->SetDiffFuboGemCount(-300, false);
    h.StepFrames(2);
    Save("zavel_header.png");
    EXPECT_EQ(header->fuboGemText->GetText(), "700");
    EXPECT_EQ(header->levelText->GetText(), "12");
    EXPECT_EQ(header->levelText->GetViewText(), "12");
    EXPECT_EQ(header->fuboGemText->GetColor(),
              Zavel::Scenes::Common::ColorConstants::ConsumeItemColor);
    ExpectPixel(*backend, {130, 1098}, {0.93f, 0.3f, 0.42f, 1});  // the first heart
    ExpectPixel(*backend, {266, 1098}, {0.2f, 0.36f, 0.55f, 1});  // the fifth heart, hidden
    ExpectPixel(*backend, {42, 1060}, {0.45f, 0.85f, 0.4f, 1});   // half the level's gauge
    ExpectPixel(*backend, {88, 1060}, {0.1f, 0.15f, 0.2f, 1});
    // Where a glyph's strokes fall depends on the font, so a box is searched for any near-white
    // pixel instead of testing one point.
    EXPECT_TRUE(AnyPixelNear(*backend, {36, 1090}, {64, 1110}, engine::Color::White()))
        << "the level's number";
    EXPECT_TRUE(AnyPixelNear(*backend, {296, 1090}, {316, 1110}, engine::Color::White()))
        << "the plus sign of the heart shop";
}

TEST_F(ChromeScreenshotTest, TheOpenFooterMenuShowsItsButtonsAndBadges) {
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(shelf,
                   AssetPath(AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu));
    using BadgeType = Zavel::Common::User::Data::BadgeData::BadgeType;
    // Only the collection gets a badge, so the one picture can show both a badge that is present
    // and one that is absent.
    Zavel::Common::User::UserManager::Instance().BadgeData()->Update(
        {{BadgeType::collection, "5"}});
    auto* menu = Zavel::Scenes::Common::Footer::FooterMenu::Open(
        {}, [] {}, [] {}, [] {});
    // Gives the menu time to open before its buttons are located and sampled.
    h.StepFrames(20);
    Save("zavel_footer_menu.png");
    constexpr engine::Color kPanel{0.95f, 0.9f, 0.78f, 1};
    constexpr engine::Color kDestination{0.93f, 0.55f, 0.25f, 1};
    constexpr engine::Color kNew{0.9f, 0.15f, 0.15f, 1};
    ExpectPixel(*backend, {5, 100}, kPanel);
    ExpectPixel(*backend, CentreOf(menu->missionButton->Owner()) + engine::Vec2{-40, -20},
                kDestination);
    ExpectPixel(*backend, CentreOf(*menu->collectionNewBadge) + engine::Vec2{-12, -12}, kNew);
    ExpectPixel(*backend, CentreOf(menu->missionButton->Owner()) + engine::Vec2{44, 20},
                kDestination);  // where the mission badge would be: none without missions
    ExpectPixel(*backend, {320, 800}, {0, 0, 0, 1});  // above the panel
}

TEST_F(ChromeScreenshotTest, TheTutorialResultShowsItsFrameAndBothButtonsOverTheDark) {
    Zavel::Scenes::Introduction::IntroductionPuzzleResultPopup::IntroductionData data;
    data.areaNameText = "はじまりの森";
    data.clearScore = 1000;
    Zavel::Scenes::Introduction::IntroductionPuzzleResultPopup::Create(data, nullptr, nullptr);
    // The popup is checked in its settled state, so the frames of its entrance are stepped through
    // first.
    h.StepFrames(120);
    Save("zavel_tutorial_result.png");
    ExpectPixel(*backend, {40, 568}, kFrame);
    ExpectPixel(*backend, {372, 250}, kOk);
    ExpectPixel(*backend, {92, 250}, Zavel::Scenes::Common::Dialog::TemplateParts::CancelColor);
    const engine::Color outside = backend->PixelAt(10, 568);
    // The exact shade is left open. A sum under 0.6 means less than 0.2 a channel on average,
    // while the frame's colour sums to 2.9 and could not pass.
    EXPECT_LT(outside.r + outside.g + outside.b, 0.6f) << "the dark background";
}

TEST_F(ChromeScreenshotTest, TheStarterCardAndItsBlockShowOverTheDark) {
    Zavel::Scenes::Introduction::IntroductionCharaCardEffectPopup::IntroductionData data;
    // No bundle shelf is set up here, because this card's pictures are part of the build.
    data.charaCardId = "chara_card_001_01";
    Zavel::Scenes::Introduction::IntroductionCharaCardEffectPopup::Create(data, nullptr);
    h.StepFrames(60);
    Save("zavel_intro_card_get.png");
    ExpectPixel(*backend, {300, 540}, kStarterCard);
    ExpectPixel(*backend, {490, 348}, kStarterBlock);
    const engine::Color outside = backend->PixelAt(20, 1100);
    EXPECT_LT(outside.r + outside.g + outside.b, 0.6f) << "the dark background";
}

TEST_F(ChromeScreenshotTest, TheTutorialSetupShowsTheStarterCardAndTheStartButton) {
    Zavel::Scenes::Introduction::IntroductionPuzzleSetupPopup::IntroductionData data;
    data.charaCardId = "chara_card_001_01";
    Zavel::Scenes::Introduction::IntroductionPuzzleSetupPopup::Create(data, nullptr);
    // Past the start button's wait, when it shows in its own colour.
    h.StepFrames(150);
    Save("zavel_intro_setup.png");
    ExpectPixel(*backend, {40, 568}, kFrame);
    // Two points at the same x, 123 apart in height, so the card has to cover both; a small
    // picture around one of them would not do.
    ExpectPixel(*backend, {210, 583}, kStarterCard);
    ExpectPixel(*backend, {210, 460}, kStarterCard);
    ExpectPixel(*backend, {460, 588}, kStarterBlock);
    ExpectPixel(*backend, {320, 248}, kOk);
}
