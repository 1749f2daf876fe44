// The Ranking scene against the local server, by taps at screen points: the footer menu's
// ranking button enters it on the stored best score, the top view shows the player's rank and
// score beside the best-score row, the refresh waits 30 s, and back leaves by the way given.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Ranking/RankingPeriodText.h"
#include "Scenes/Ranking/RankingScene.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/StagemapFinishResult.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;

constexpr int kReleaseFrames = 20;
// As the template authors them.
constexpr engine::Color kBackgroundBlue{0.42f, 0.66f, 0.9f, 1};
constexpr engine::Color kBestScore{1.0f, 0.9f, 0.55f, 1};
constexpr engine::Color kUpdate{0.3f, 0.6f, 0.35f, 1};

class RankingSceneServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    RankingSceneServerTest() {
        PrepareAppInBareScene();
        RankingScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    // One play of the ranking's stage, finished through the server's own calls.
    void Play(std::int64_t score) {
        ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_902", "stage_902_02", 1, std::nullopt, 0))));
        PassPlayTime();
        auto result = Zavel::TestSupport::StagemapFinishResult(score);
        result.stagemapId = "stagemap_902";
        result.stageId = "stage_902_02";
        result.chestList.clear();
        ASSERT_TRUE(
            (Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(result)));
    }

    // From the footer menu's ranking button, as the map opens it.
    UI::RankingTopView* OpenRanking() {
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kReleaseFrames);
        Tap(menu->rankingButton->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Ranking)) {
            return nullptr;
        }
        auto* view = engine::SceneObject::FindFirstActive<UI::RankingTopView>();
        return view;
    }

    static engine::Vec2 ScreenAt(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }

    void Tap(engine::SceneObject& object) {
        harness.Tap(0, ScreenAt(object));
        harness.StepFrames(kReleaseFrames);
    }

    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }

    // Pumps until a system dialog with this body shows, then closes it by OK.
    bool DialogSays(const std::string& body) {
        const bool shown = Pump([&] { return framework_test::NewestDialogBody() == body; });
        if (shown) {
            Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
        }
        return shown;
    }

    Zavel::TestSupport::BundleShelf shelf;
    int returns = 0;
};

TEST_F(RankingSceneServerTest, TheTopViewShowsTheStoredBestScoreAndItsRank) {
    ASSERT_NO_FATAL_FAILURE(Play(9000));
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    ASSERT_NO_FATAL_FAILURE(Play(7000));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("ranking/listAll"), 1u);
    auto* controller = RankingSceneController::Instance();
    EXPECT_EQ(controller->CurrentView(), ViewType::Top);
    EXPECT_TRUE(controller->IsJoinRanking());

    // The fixture's rivals stand at 500,000 and 20,000 above the player's best.
    ASSERT_EQ(view->ListItems().size(), 1u);
    const UI::UINormalRankingListItem& row = *view->ListItems().front();
    EXPECT_EQ(row.textRankingName->GetViewText(), "ステージ902ランキング");
    EXPECT_EQ(row.textRank->GetViewText(), "3位");
    EXPECT_EQ(row.textScore->GetViewText(), "12,345点");
    EXPECT_EQ(view->bestScoreItem->textScore->GetViewText(), "12,345");
    EXPECT_FALSE(view->textInfo->Enabled());
    EXPECT_NE(view->textLimitTime->GetViewText().find("～"), std::string::npos);

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_top.png");
    using Zavel::TestSupport::ExpectPixel;
    // Left of the best-score row's caption, left of the row's name, the refresh plate's edge
    // beside its label, and the normal tab's blue below the rows.
    ExpectPixel(*shot, ScreenAt(view->bestScoreItem->Owner()) + engine::Vec2{-290, 40}, kBestScore);
    ExpectPixel(*shot, ScreenAt(row.Owner()) + engine::Vec2{-290, 50}, {1, 1, 1, 1});
    ExpectPixel(*shot, ScreenAt(view->buttonUpdate->Owner()) + engine::Vec2{-65, 0}, kUpdate);
    ExpectPixel(*shot, ScreenAt(view->Owner()) + engine::Vec2{0, -200}, kBackgroundBlue);
}

TEST_F(RankingSceneServerTest, TheRefreshWaitsThirtySecondsAndBackLeavesTheScene) {
    ASSERT_NO_FATAL_FAILURE(Play(12345));
    UI::RankingTopView* view = OpenRanking();
    ASSERT_NE(view, nullptr);
    // 29 s after the scene opened: the dialog, and nothing sent.
    harness.GetClock().Advance(29);
    Tap(view->buttonUpdate->Owner());
    EXPECT_TRUE(DialogSays("更新は30秒に1回までです\nしばらくしてからお試しください"));
    EXPECT_EQ(Logged("ranking/listAll"), 1u);
    // At 30 s it goes out, and the redrawn rows follow a better score.
    ASSERT_NO_FATAL_FAILURE(Play(30000));
    harness.GetClock().Advance(1);
    Tap(view->buttonUpdate->Owner());
    ASSERT_TRUE(Pump([&] { return Logged("ranking/listAll") == 2u; }));
    ASSERT_TRUE(Pump([&] {
        return view->ListItems().size() == 1u &&
               view->ListItems().front()->textRank->GetViewText() == "2位";
    }));
    EXPECT_EQ(view->bestScoreItem->textScore->GetViewText(), "30,000");
    // A tap straight after is refused again.
    Tap(view->buttonUpdate->Owner());
    EXPECT_TRUE(DialogSays("更新は30秒に1回までです\nしばらくしてからお試しください"));
    EXPECT_EQ(Logged("ranking/listAll"), 2u);

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(returns, 1);
}

TEST(RankingPeriodTextTest, TheEndShowsItsYearOnlyInAnotherYear) {
    using Zavel::Common::Utility::DateTime;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_ranking_main_0025", "{0}～{1}"}});
    struct Case {
        const char* start;
        const char* limit;
        const char* shown;
    };
    for (const Case& c :
         {Case{"2026-03-01T05:00:00Z", "2026-03-08T04:59:00Z", "2026/03/01 05:00～03/08 04:59"},
          Case{"2026-12-28T05:00:00Z", "2027-01-04T04:59:00Z",
               "2026/12/28 05:00～2027/01/04 04:59"}}) {
        EXPECT_EQ(RankingPeriodText(*DateTime::Parse(c.start), *DateTime::Parse(c.limit)), c.shown)
            << c.start;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Ranking
