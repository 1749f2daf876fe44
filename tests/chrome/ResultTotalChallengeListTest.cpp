// The result's challenge row of a cumulative stage: gauges from the sum before the play to the
// sum after it, the counter that rises with them, skips, and the boost button's offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleResult/UIComponents/ResultChallengeTemplate.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Master::Data::StageMaster;
using Zavel::Common::Utility::LoadChecker;
using StageData = UITotalChallengeList::StageData;
using Challenge = UITotalChallengeList::StageChallengeData;

constexpr std::int64_t kTargets[] = {1000, 3000, 6000};

Challenge Make(StageChallengeMaster::ChallengeType type,
               StageChallengeMaster::ConditionType condition, std::int64_t target, std::int64_t sum,
               bool cleared, bool newClear) {
    Challenge data;
    data.stageChallengeMaster.emplace();
    data.stageChallengeMaster->challengeType = type;
    data.stageChallengeMaster->conditionType = condition;
    data.stageChallengeMaster->conditionData = std::to_string(target);
    data.challengeConditionDataValue = std::to_string(sum);
    data.isCleard = cleared;
    data.isNewClear = newClear;
    return data;
}

// The cumulative stage with the erased sum `sum`; `before` is the sum before the play, so a
// star reached between the two is new.
StageData Stage(std::int64_t before, std::int64_t sum) {
    StageData stage;
    stage.stageMaster.emplace();
    stage.stageMaster->stageType = StageMaster::StageType::scene_s;
    stage.challengeList.emplace();
    stage.challengeList->push_back(Make(StageChallengeMaster::ChallengeType::clear,
                                        StageChallengeMaster::ConditionType::score, 1, 0, true,
                                        false));
    for (const std::int64_t target : kTargets) {
        stage.challengeList->push_back(
            Make(StageChallengeMaster::ChallengeType::star,
                 StageChallengeMaster::ConditionType::erase_total_size_sum, target, sum,
                 sum >= target, sum >= target && before < target));
    }
    return stage;
}

struct ResultTotalChallengeListTest : chrome_test::ChromeFixture {
    UITotalChallengeList* list = nullptr;
    // Every text the counter showed, in order, changes only.
    std::vector<std::string> counted;

    ResultTotalChallengeListTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_puzzleResult_failure_message", "ステージクリアでチャレンジ達成！"},
            {"G_puzzleResult_bonusParam", "+{0}%"},
        });
        h.StepFrames(2);
    }

    void Open(std::int64_t before, std::int64_t after, bool withOffer = false,
              engine::SceneObject* parent = nullptr) {
        list = BuildResultTotalChallengeList(parent ? *parent : Screen(), {0, 0});
        std::optional<UITotalChallengeList::BoostData> offer;
        if (withOffer) {
            offer.emplace();
            offer->gemQty = 30;
        }
        list->Init(true, Stage(before, after), Stage(before, before), 0, offer, nullptr);
        h.StepFrames(1);
    }
    std::string Counter() const { return list->userCurrentValueText->currentValueText->GetText(); }
    // Runs the step at `dt` a frame; the frames it took, or -1 when it did not end in time.
    int RunStep(double dt = 1.0 / 60.0, int skipAtFrame = -1, int limit = 900) {
        counted.clear();
        LoadChecker checker;
        list->StartTask(list->PlayChallengeAnimation(&checker, false));
        for (int frame = 0; frame < limit; ++frame) {
            if (counted.empty() || counted.back() != Counter()) {
                counted.push_back(Counter());
            }
            if (checker.IsFinish()) {
                return frame;
            }
            if (frame == skipAtFrame) {
                list->SkipAnimation();
            }
            h.StepFrames(1, dt);
        }
        return -1;
    }
    bool Lit(int i) const {
        const UITotalChallengeStar& star = *list->challengeStarList[i];
        return star.starImage->GetSprite() == star.clearedStar;
    }
    std::string Gauges() const {
        std::string shown;
        for (const auto& star : list->challengeStarList) {
            shown += star->starGauge->Owner().ActiveSelf() ? 'g' : '-';
        }
        return shown;
    }
};

TEST_F(ResultTotalChallengeListTest, GaugesRunFromTheSumBeforeToTheSumAfterAndTheCounterEndsExact) {
    struct Case {
        std::int64_t before, after;
        const char* gaugesAtStart;
        float fills[3];
        const char* lit;
        int selected;
        const char* counterAtStart;
        const char* counterAtEnd;
    };
    for (const Case& c : {
             // Nothing changed: no gauge moves, nothing lights.
             Case{500, 500, "ggg", {0.5f, 0, 0}, "---", 0, "500", "500"},
             // 40 % to 250 % of the first star: full and stopped; the second three quarters.
             Case{400, 2500, "ggg", {1, 0.75f, 0}, "o--", 1, "400", "2,500"},
             Case{2000, 6500, "-gg", {1, 1, 1}, "ooo", 2, "2,000", "6,500"},
             // Every star cleared before the play: no gauges show, the first is selected.
             Case{7000, 8000, "---", {1, 1, 1}, "ooo", 0, "7,000", "8,000"},
         }) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        Open(c.before, c.after);
        EXPECT_EQ(Gauges(), c.gaugesAtStart);
        EXPECT_FALSE(list->userCurrentValueText->Owner().ActiveSelf()) << "hidden until the step";
        EXPECT_EQ(Counter(), c.counterAtStart);
        ASSERT_GE(RunStep(), 0);
        EXPECT_TRUE(list->userCurrentValueText->Owner().ActiveSelf());
        EXPECT_EQ(Counter(), c.counterAtEnd);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(list->challengeStarList[i]->starGauge->FillAmount(), c.fills[i]) << i;
            EXPECT_EQ(Lit(i), c.lit[i] == 'o') << i;
        }
        EXPECT_EQ(list->SelectStarIndex(), c.selected);
        engine::SceneObject::Destroy(&list->Owner());
        h.StepFrames(1);
    }
}

TEST_F(ResultTotalChallengeListTest, TheCounterRisesBetweenTheTargetsWithTheGauge) {
    // The first star is full before and after; the second fills from empty in 0.5 s, so a
    // quarter-second frame leaves it half full: halfway between 1,000 and 3,000.
    Open(1000, 3000);
    ASSERT_GE(RunStep(0.25), 0);
    EXPECT_EQ(counted, (std::vector<std::string>{"1,000", "2,000", "3,000"}));
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(list->challengeStarList[1]->starGauge->Owner().ActiveSelf())
        << "a star lit by this play drops its gauge";

    // A star whose percentage did not change does not move the counter.
    engine::SceneObject::Destroy(&list->Owner());
    h.StepFrames(1);
    Open(3500, 3500);
    ASSERT_GE(RunStep(0.25), 0);
    EXPECT_EQ(counted, (std::vector<std::string>{"3,500"}));
}

TEST_F(ResultTotalChallengeListTest, ASkipJumpsTheGaugesLightsTheStarsAndEndsOnTheExactValue) {
    Open(0, 7001);
    const int frames = RunStep(1.0 / 60.0, 3);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 12) << "the skipped step ends within a few frames";
    EXPECT_EQ(Counter(), "7,001");
    EXPECT_TRUE(Lit(0) && Lit(1) && Lit(2));
    EXPECT_EQ(Gauges(), "---");
    EXPECT_EQ(list->SelectStarIndex(), 2) << "the last star this play reached";
    for (const auto& star : list->challengeStarList) {
        EXPECT_FLOAT_EQ(star->starGauge->FillAmount(), 1.0f);
        EXPECT_FALSE(star->IsGaugeUpAnimation());
    }
}

TEST_F(ResultTotalChallengeListTest, TheBoostButtonShowsOnlyForAnOffer) {
    for (const bool withOffer : {false, true}) {
        SCOPED_TRACE(withOffer);
        Open(100, 200, withOffer);
        EXPECT_FALSE(list->boostButton->Owner().ActiveSelf()) << "hidden from the start";
        ASSERT_GE(RunStep(), 0);
        EXPECT_FALSE(list->boostButton->Owner().ActiveSelf()) << "the step does not show it";
        list->TryActiveTotalChallengeBoostButton();
        EXPECT_EQ(list->boostButton->Owner().ActiveSelf(), withOffer);
        engine::SceneObject::Destroy(&list->Owner());
        h.StepFrames(1);
    }
    // Asked to open a dialog without an offer, the sequence goes on at once.
    Open(100, 200, false);
    int finished = 0;
    list->OpenChallengeBoostDialog([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(ResultTotalChallengeListTest, AGaugeTargetBelowItsFillEndsOnTheFirstFrameAtTheTarget) {
    Open(100, 200);
    UITotalChallengeStar& star = *list->challengeStarList[0];
    std::vector<float> reported;
    star.Init(
        0, true, false, 80, 30, [&](int, float fill) { reported.push_back(fill); }, nullptr);
    LoadChecker checker;
    star.StartTask(star.PlayGaugeUpAnimation(&checker));
    EXPECT_FALSE(checker.IsFinish());
    h.StepFrames(2);
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_EQ(reported, (std::vector<float>{0.3f}));
    EXPECT_FLOAT_EQ(star.starGauge->FillAmount(), 0.3f);
    EXPECT_EQ(star.FromPercentage(), 30);
}

// The screen point at a fraction of an object's rectangle (0, 0 its lower left corner).
engine::Vec2 PointIn(engine::SceneObject& object, float fx, float fy) {
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    const engine::Vec3 at{corners[0].x + (corners[2].x - corners[0].x) * fx,
                          corners[0].y + (corners[2].y - corners[0].y) * fy, corners[0].z};
    return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(at);
}

TEST_F(ResultTotalChallengeListTest, TheListDrawsItsLitStarAndItsGaugesFill) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    // A canvas made after the renderer, so that it draws there.
    engine::SceneObject& canvas = *Zavel::Common::Scene::OverlayCanvas::Create(
        "ShotCanvas", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default, true);
    // The first star reached, the second three quarters of its way, the third not begun.
    Open(400, 2500, false, &canvas);
    ASSERT_GE(RunStep(), 0);
    h.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_result_total_challenges.png").string());
    using Zavel::TestSupport::ExpectPixel;
    constexpr engine::Color kLit{0.98f, 0.82f, 0.18f, 1};
    constexpr engine::Color kDark{0.3f, 0.3f, 0.38f, 1};
    constexpr engine::Color kGauge{0.35f, 0.8f, 1.0f, 1};
    ExpectPixel(backend, PointIn(list->challengeStarList[0]->starImage->Owner(), 0.5f, 0.5f), kLit);
    ExpectPixel(backend, PointIn(list->challengeStarList[1]->starImage->Owner(), 0.5f, 0.5f),
                kDark);
    engine::SceneObject& gauge = list->challengeStarList[1]->starGauge->Owner();
    ExpectPixel(backend, PointIn(gauge, 0.5f, 0.5f), kGauge);
    // Past three quarters the back shows; the third gauge is empty.
    ExpectPixel(backend, PointIn(gauge, 0.9f, 0.5f), kDark);
    ExpectPixel(backend, PointIn(list->challengeStarList[2]->starGauge->Owner(), 0.1f, 0.5f),
                kDark);
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
