// The Ranking scene against the local server, by taps at screen points: the footer menu's
// ranking button enters it on the stored best score, the top view shows the player's rank and
// score beside the best-score row, the refresh waits 30 s, the detail lists the players with
// medals and the own row marked, and back leaves by the way given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Ranking/RankingPeriodText.h"
#include "Scenes/Ranking/RankingScene.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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
constexpr engine::Color kGold{0.95f, 0.78f, 0.2f, 1};
constexpr engine::Color kBronze{0.8f, 0.5f, 0.25f, 1};
constexpr engine::Color kOwnRow{1.0f, 0.93f, 0.7f, 1};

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
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop,
              Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        firstDeviceId = Register();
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
    std::string firstDeviceId;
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

// Another player's profile, as asked for.
struct RecordingProfiles : Common::Profile::OtherProfilePopupOpener {
    std::vector<std::int32_t> opened;
    void Open(std::int32_t userNo) override { opened.push_back(userNo); }
};

TEST_F(RankingSceneServerTest, TheDetailListsBothPlayersAndOpensTheOthersProfile) {
    auto profiles = std::make_shared<RecordingProfiles>();
    Common::Profile::OtherProfilePopupOpener::Set(profiles);
    // The fixture's player has already played; a second player joins and plays higher.
    ASSERT_NO_FATAL_FAILURE(Play(9000));
    std::int32_t other = 0;
    server.Api().WithPlayer(firstDeviceId, [&](const localserver::Player& p) { other = p.userNo; });
    Register();
    ASSERT_NO_FATAL_FAILURE(Play(15000));
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->ListItems().size(), 1u);
    Tap(top->ListItems().front()->buttonDetail->Owner());
    ASSERT_TRUE(
        Pump([] { return RankingSceneController::Instance()->CurrentView() == ViewType::Detail; }));
    auto* view = engine::SceneObject::FindFirstActive<UI::RankingDetailView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Logged("ranking/rankingDetail"), 1u);
    EXPECT_FALSE(top->Owner().ActiveSelf());
    EXPECT_EQ(view->textTitle->GetViewText(), "ステージ902ランキング クラスA グループ1");

    // Rivals at 500,000 and 20,000, then the two players, then the rivals at 8,000 and 3,000.
    const auto& rows = view->Rows(UI::RankingDetailView::RankArea::TopRank);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[2]->IsOwn());
    EXPECT_EQ(rows[2]->textScore->GetViewText(), "15,000");
    EXPECT_FALSE(rows[3]->IsOwn());
    EXPECT_EQ(rows[3]->textScore->GetViewText(), "9,000");
    EXPECT_EQ(rows[0]->textRank->GetViewText(), "");
    EXPECT_EQ(rows[3]->textRank->GetViewText(), "4位");
    EXPECT_EQ(rows[0]->imageRankBase->GetSprite(), rows[0]->spriteRankBase[0]);
    EXPECT_EQ(rows[2]->imageRankBase->GetSprite(), rows[2]->spriteRankBase[2]);
    EXPECT_EQ(rows[5]->imageRankBase->GetSprite(), rows[5]->spriteRankBase.back());

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_ranking_detail.png");
    using Zavel::TestSupport::ExpectPixel;
    // The gold and bronze medals' corners, and the own row's plate at its right end.
    ExpectPixel(*shot, ScreenAt(rows[0]->imageRankBase->Owner()) + engine::Vec2{-30, 30}, kGold);
    ExpectPixel(*shot, ScreenAt(rows[2]->imageRankBase->Owner()) + engine::Vec2{-30, 30}, kBronze);
    ExpectPixel(*shot, ScreenAt(rows[2]->Owner()) + engine::Vec2{290, -40}, kOwnRow);

    // The own row opens nothing; the other player's opens their profile.
    Tap(rows[2]->Owner());
    Tap(rows[3]->Owner());
    EXPECT_EQ(profiles->opened, std::vector<std::int32_t>{other});
    Common::Profile::OtherProfilePopupOpener::Set(nullptr);

    // Back shows the same top view again.
    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(RankingSceneController::Instance()->CurrentView(), ViewType::Top);
    EXPECT_TRUE(top->Owner().ActiveSelf());
    EXPECT_EQ(returns, 0);
}

// The local server gives no player titles: the view is filled from the app's template with a
// title too wide for its mask, one that fits, and none.
TEST_F(RankingSceneServerTest, AWideTitleRestsScrollsToItsEndAndRepeats) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_long", "とても長い称号がここに入ってマスクからはみ出すほどの長さになります"},
         {"title_short", "称号"}});
    UI::RankingTopView* top = OpenRanking();
    ASSERT_NE(top, nullptr);
    UI::RankingDetailView* view = nullptr;
    Common::ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail),
        nullptr, [&](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Common::InstantiateTemplate(asset);
            made->SetParent(top->Owner().Parent(), false);
            view = made->GetComponent<UI::RankingDetailView>();
        });
    ASSERT_TRUE(Pump([&] { return view != nullptr; }));
    Protocol::RankingDetailResponse response;
    response.topPlayerDataList.emplace();
    for (const char* title : {"title_long", "title_short", ""}) {
        Protocol::Data::RankingPlayerData player;
        player.userNo = 900;
        player.rank = static_cast<std::int32_t>(response.topPlayerDataList->size() + 1);
        player.titleMsgId = title;
        response.topPlayerDataList->push_back(player);
    }
    view->Init("", response);
    harness.StepFrames(2);
    const auto& rows = view->Rows(UI::RankingDetailView::RankArea::TopRank);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->IsTitleScrolling());
    EXPECT_FALSE(rows[1]->IsTitleScrolling());
    EXPECT_FALSE(rows[2]->IsTitleScrolling());

    engine::SceneObject& title = rows[0]->textTitle->Owner();
    const float start = title.GetTransform().LocalPosition().x;
    const float shift = engine::RectTransform::Of(title).GetRect().width -
                        engine::RectTransform::Of(*title.Parent()).GetRect().width;
    ASSERT_GT(shift, 0);
    // Still for 3 s, then 50 units a second to the end, still 3 s more, then from the start
    // (frames of 1/60 s).
    const auto run = [&](double seconds) { harness.StepFrames(static_cast<int>(seconds * 60)); };
    const double moving = shift / UI::UIRankingDetailListItem::TitleScrollSpeed;
    run(2.9);
    EXPECT_FLOAT_EQ(title.GetTransform().LocalPosition().x, start);
    run(0.1 + moving / 2);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start - shift / 2, 3);
    run(moving / 2 + 1);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start - shift, 0.5);
    run(2.5);
    EXPECT_NEAR(title.GetTransform().LocalPosition().x, start, 0.5);
    EXPECT_FLOAT_EQ(rows[1]->textTitle->Owner().GetTransform().LocalPosition().x, start);
}

TEST(RankingDetailPlaceTest, TheAroundListOpensAtTheOwnRowsShare) {
    using Protocol::Data::RankingPlayerData;
    const auto players = [](std::size_t count) {
        std::vector<RankingPlayerData> list(count);
        for (std::size_t i = 0; i < count; ++i) {
            list[i].userNo = static_cast<std::int32_t>(100 + i);
        }
        return list;
    };
    struct Case {
        std::size_t count;
        std::int32_t own;
        float position;
    };
    for (const Case& c : {Case{21, 110, 0.5f}, Case{21, 100, 1}, Case{21, 120, 0}, Case{1, 100, 1},
                          Case{0, 100, 1}, Case{5, 7, 1}}) {
        EXPECT_FLOAT_EQ(UI::DetailOpeningPosition(players(c.count), c.own), c.position)
            << c.count << " players, own " << c.own;
    }
}

TEST(RankingDetailPlaceTest, MedalsByRankClampAtBothEnds) {
    struct Case {
        std::int32_t rank;
        std::size_t medal;
    };
    for (const Case& c :
         {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{99, 3}, Case{0, 0}, Case{-5, 0}}) {
        EXPECT_EQ(UI::MedalIndex(c.rank, 4), c.medal) << "rank " << c.rank;
    }
}

TEST(RankingPeriodTextTest, TheEndShowsItsYearOnlyInAnotherYear) {
    using Zavel::Common::Utility::DateTime;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_ranking_main_0025", "{0}～{1}"},
         {"G_system_datetime_format_yyyyMMdd_HHmm", "yyyy/MM/dd HH:mm"}});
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
