// A result popup drawn by the software renderer: the high-score popup's ranking view, checked
// at a few pixels (the picture is written to the temporary folder, not kept).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {
namespace {

// As the template authors them.
constexpr engine::Color kBackdrop{0.16f, 0.12f, 0.3f, 1};
// Colour of the up arrow. It has to change together with the template, since the pixel check
// compares against this copy.
constexpr engine::Color kUp{0.3f, 0.85f, 0.4f, 1};

// The base and member order matters. The sound set-up is built before the chrome fixture, and
// `render`, declared last, is destroyed first, while the runtime it was given in the base still
// exists.
struct ResultPopupScreenshotTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::TestSupport::BundleShelf shelf;
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;

    ResultPopupScreenshotTest() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // A plain pointer is kept because ownership passes to the renderer on the next line; it is
        // usable only as long as `render` is.
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
        // The cue is put in place before the popup opens, so its high-score sound can be found.
        sheets->downloaded["Sounds/zvl_se_menu_highscore"] =
            framework_test::OneCueSheet("zvl_se_menu_highscore", 0.3);
        ShelveTemplate(
            shelf, Scenes::Common::Dialog::AssetPath(
                       Scenes::Common::Dialog::AssetBundleItem::
                           Scenes__PuzzleResult__HighScoreUpdate__UITemplates__HighScoreUpdate));
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_HighScoreAnimation_OrderNum", "{0}位"},
            {"ranking_name_1", "週間ランキング"},
        });
    }
    // The recorder is installed for the whole process through static calls, so it is taken out
    // again before the next test.
    ~ResultPopupScreenshotTest() override { chrome_test::RecordingLoads::Uninstall(); }
};

TEST_F(ResultPopupScreenshotTest, ARisenRankShowsTheUpArrowOnThePopupsBackdrop) {
    UIHighScoreUpdatePopup::RankingData ranking;
    ranking.nameMsgId = "ranking_name_1";
    // A smaller number is the better rank, so going from 30 to 12 is a rise and calls for the up
    // arrow.
    ranking.beforeRank = 30;
    ranking.afterRank = 12;
    auto* popup =
        UIHighScoreUpdatePopup::OpenRankingHighScoreView("chara01", 98765, ranking, nullptr, "");
    // Marked as missing before the release, so this picture's load is answered without a result.
    // The popup has to open and draw all the same.
    loads->missing.insert("Ids/Character/chara01/ranking_highscore_chara01");
    loads->ReleaseAll();
    // Enough frames for the popup to settle; sampling sooner could catch it part way through its
    // opening.
    h.StepFrames(90);
    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_high_score_popup.png").string());
    using Zavel::TestSupport::ExpectPixel;
    // Offset towards a corner of the popup, away from its centre, so the point falls on bare
    // backdrop and not on the contents.
    const engine::Vec2 backdrop = chrome_test::CentreOf(popup->Owner()) + engine::Vec2{-270, -250};
    ExpectPixel(*backend, backdrop, kBackdrop);
    ExpectPixel(*backend, chrome_test::CentreOf(popup->rankingHighScoreRoot->upRankArrow->Owner()),
                kUp);
    // Shifted 80 to the left of the button's centre to sample its plate rather than the label.
    ExpectPixel(*backend, chrome_test::CentreOf(popup->okBUtton->Owner()) + engine::Vec2{-80, 0},
                Zavel::Scenes::Common::Dialog::TemplateParts::OkColor);
    // Outside the popup.
    ExpectPixel(*backend, {5, 5}, {0, 0, 0, 1});
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
