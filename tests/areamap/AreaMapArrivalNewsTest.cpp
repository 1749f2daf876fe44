// What the home's arrival tells after the map's own sequence, in the app against the local
// server: a ranking period that closed with the player placed pays its reward and moves them a
// class up, and the last stage cleared ends the game's stages. After the day's login bonuses come
// the reward message, the promotion popup and the all-areas message, one at a time, each after a
// tap at its OK, and only then may the notice banners play; the next arrival tells none of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionContent.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionPopup.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using NoticeState = Common::Notice::NoticeManager::State;

// The placeholder icons of the content: the ranking's character and the classes.
constexpr engine::Color kRankingChara{0xe6 / 255.f, 0x50 / 255.f, 0x8c / 255.f, 1};
constexpr engine::Color kClassA{0xb4 / 255.f, 0xbe / 255.f, 0xc8 / 255.f, 1};
constexpr engine::Color kClassS{0xf0 / 255.f, 0xc8 / 255.f, 0x1e / 255.f, 1};
constexpr double kWeekSeconds = 7 * 24 * 60 * 60;
constexpr double kHeartSeconds = 300;

class AreaMapArrivalNewsTest : public AreaMapAppFixture {
protected:
    AreaMapArrivalNewsTest() : AreaMapAppFixture("area_map_arrival_news") {}

    // The first arrival, past the new map's dialog and the day's login bonuses.
    void ArriveHome() {
        ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
        ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900));
        Tap(kOk);
        ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    }

    static NoticeState Banners() { return Common::Notice::NoticeManager::Instance()->GetState(); }
    static AreaMapRankingClassPromotionPopup* PromotionPopup() {
        return engine::SceneObject::FindFirstActive<AreaMapRankingClassPromotionPopup>();
    }
    static std::vector<AreaMapRankingClassPromotionContent*> Rows(
        AreaMapRankingClassPromotionPopup& popup) {
        std::vector<AreaMapRankingClassPromotionContent*> shown;
        for (auto* row :
             popup.contentArea->GetComponentsInChildren<AreaMapRankingClassPromotionContent>()) {
            if (row->Owner().ActiveSelf()) {
                shown.push_back(row);
            }
        }
        return shown;
    }
    bool Until(const std::function<bool()>& condition) {
        return harness.StepUntil(condition, 1200);
    }
};

TEST_F(AreaMapArrivalNewsTest, AClosedPeriodAndTheLastClearAreToldAfterTheLoginBonusesInTurn) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    EXPECT_EQ(Banners(), NoticeState::Play) << "nothing to tell: the banners play at once";

    // Every stage cleared by plays the server accepted: the first map opens the second
    // building, three plays on stagemap_901 reach the two stars that open its hard map, and
    // the ranking's stage places the player second in class A, which moves its best two up.
    const struct {
        const char* stageId;
        std::int64_t score;
        const char* stagemapId;
    } plays[] = {{"stage_001_01", 20000, "stagemap_001"}, {"stage_001_02", 20000, "stagemap_001"},
                 {"stage_901_01", 2000, "stagemap_901"},  {"stage_901_01", 2000, "stagemap_901"},
                 {"stage_901_01", 2000, "stagemap_901"},  {"stage_951_01", 3000, "stagemap_951"},
                 {"stage_951_02", 5000, "stagemap_951"},  {"stage_902_01", 2000, "stagemap_902"},
                 {"stage_902_03", 2000, "stagemap_902"},  {"stage_903_01", 2000, "stagemap_903"},
                 {"stage_903_02", 2000, "stagemap_903"},  {"stage_903_03", 2000, "stagemap_903"},
                 {"stage_903_04", 2000, "stagemap_903"},  {"stage_902_02", 30000, "stagemap_902"}};
    for (const auto& play : plays) {
        SCOPED_TRACE(play.stageId);
        ASSERT_NO_FATAL_FAILURE(ClearStage(play.stageId, play.score, play.stagemapId));
        // A heart back for the next start.
        PassPlayTime(kHeartSeconds);
    }
    // The ranking's period closes.
    PassPlayTime(kWeekSeconds);

    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    ASSERT_NO_FATAL_FAILURE(TapThroughTheNewOpens());
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());

    // The reward's message first, alone.
    ASSERT_TRUE(Until(
        [] { return framework_test::NewestDialogBody() == Message("G_ranking_dialog_0028"); }));
    EXPECT_EQ(DialogCount(), 1u);
    EXPECT_EQ(PromotionPopup(), nullptr);
    EXPECT_NE(Banners(), NoticeState::Play);
    Tap(kOk);

    // Then the promotion: one row, class A to class S, its icons filled in as they load.
    ASSERT_TRUE(Until([] { return PromotionPopup() != nullptr; }));
    AreaMapRankingClassPromotionPopup* popup = PromotionPopup();
    EXPECT_EQ(DialogCount(), 0u) << "the all-areas message waits for the popup";
    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rankingName->GetViewText(), "ステージ902ランキング");
    harness.StepFrames(10);
    backend.SaveScreenshot(::testing::TempDir() + "area_map_promotion.png");
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, ScreenCentreOf(rows[0]->charaIcon->Owner()), kRankingChara);
    ExpectPixel(backend, ScreenCentreOf(rows[0]->beforeClassIcon->Owner()), kClassA);
    ExpectPixel(backend, ScreenCentreOf(rows[0]->afterClassIcon->Owner()), kClassS);
    EXPECT_LT(ScreenCentreOf(rows[0]->beforeClassIcon->Owner()).x,
              ScreenCentreOf(rows[0]->afterClassIcon->Owner()).x)
        << "before, then after";
    EXPECT_NE(Banners(), NoticeState::Play);
    Tap(ScreenCentreOf(popup->buttonOK->Owner()));

    // Last the all-areas message; its OK lets the banners play.
    ASSERT_TRUE(Until(
        [] { return framework_test::NewestDialogBody() == Message("G_stage_all_area_clear"); }));
    EXPECT_EQ(PromotionPopup(), nullptr);
    EXPECT_NE(Banners(), NoticeState::Play);
    Tap(kOk);
    ASSERT_TRUE(Until([] { return Banners() == NoticeState::Play; }));
    EXPECT_EQ(DialogCount(), 0u);

    // The server told it all once: the next arrival has nothing of it.
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    ASSERT_TRUE(Until([] { return Banners() == NoticeState::Play; }));
    harness.StepFrames(60);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_EQ(PromotionPopup(), nullptr);
}

TEST_F(AreaMapArrivalNewsTest,
       OnePopupListsThePromotionsInOrderAndOneWithoutItsContentClosesAtOnce) {
    using Promotion = AreaMapRankingClassPromotionPopup::Promotion;
    int closed = 0;
    const auto onClose = [&closed] { ++closed; };
    // Before the content is on the device the popup's template is missing: the close action
    // runs at once, so that the arrival goes on.
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet([&] {
        AreaMapRankingClassPromotionPopup::Open(
            {Promotion{"ranking_name_902", "chara_001", "class_A", "class_S"}}, onClose);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(PromotionPopup(), nullptr);
    }));
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900));
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());

    closed = 0;
    AreaMapRankingClassPromotionPopup::Open(
        {Promotion{"ranking_name_902", "chara_001", "class_B", "class_A"},
         Promotion{"ranking_class_01", "chara_001", "class_A", "class_S"},
         Promotion{"ranking_class_02", "chara_001", "class_B", "class_A"}},
        onClose);
    AreaMapRankingClassPromotionPopup* popup = PromotionPopup();
    ASSERT_NE(popup, nullptr);
    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u) << "the rows at once, before their icons";
    std::vector<std::string> names;
    for (auto* row : rows) {
        names.push_back(row->rankingName->GetViewText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ステージ902ランキング", "クラスA", "クラスB"}));
    harness.StepFrames(30);
    EXPECT_GT(ScreenCentreOf(rows[0]->Owner()).y, ScreenCentreOf(rows[1]->Owner()).y) << "top down";
    EXPECT_GT(ScreenCentreOf(rows[1]->Owner()).y, ScreenCentreOf(rows[2]->Owner()).y);
    EXPECT_EQ(closed, 0);
    Tap(ScreenCentreOf(popup->buttonOK->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PromotionPopup(), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
