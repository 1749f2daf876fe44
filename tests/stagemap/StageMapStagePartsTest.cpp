// The parts a stage's kind adds, on an injected clock: the ripple material's values and copies,
// the tap ripple and the idle cycle of a cleared scene-card stage, the boss figure's fade by the
// scroll, and the text a secret stage's lock tells for each open type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/StageMap/StageMapBossFigure.h"
#include "Scenes/StageMap/StageMapSceneStageRipple.h"
#include "Scenes/StageMap/StageMapSecretUnlockText.h"
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {
namespace {

using RippleType = StageMapStageRippleMaterial::RippleType;
using StageData = StageMapBossFigure::StageData;
using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Master::Data::StageMaster;

// gtest builds a new fixture for each test, so every test begins with its own harness and clock.
// The harness member is constructed before the constructor body registers and boots the scene.
// After that, time moves only when a test steps frames, which lets the checks below name exact
// moments.
class StageMapStagePartsTest : public ::testing::Test {
protected:
    StageMapStagePartsTest() {
        // The scene's build function is empty, so a test steps only the objects it creates itself.
        harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
        harness.Boot();
    }

    // As a template makes it: set up while inactive, then shown.
    static StageMapStageRippleMaterial* MakeRipple() {
        auto* picture = engine::SceneObject::Create("SceneImage");
        picture->SetActive(false);
        auto* image = picture->AddComponent<engine::Image>();
        auto* ripple = picture->AddComponent<StageMapStageRippleMaterial>();
        // The image must be assigned before SetActive(true): the first test reads the material
        // without stepping a frame, so the component's first update already needs its target.
        ripple->targetImage = image;
        picture->SetActive(true);
        return ripple;
    }

    // Frames of 1/60 s until `seconds` have passed on the clock.
    void StepSeconds(double seconds) { harness.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::testing::Harness harness;
};

// The material the ripple put on its image.
const engine::MaterialPtr& MaterialOf(const StageMapStageRippleMaterial& ripple) {
    return ripple.targetImage->GetMaterial();
}

// Gives -1 when the image has no material. No value expected in these tests is negative, so a
// missing material fails the comparison instead of dereferencing null.
float Param(const StageMapStageRippleMaterial& ripple, const char* key) {
    return MaterialOf(ripple) ? MaterialOf(ripple)->GetFloat(key) : -1;
}

TEST_F(StageMapStagePartsTest, TheRippleShowsItsTypesMaterialWithItsValuesAndKeepsEachCopy) {
    StageMapStageRippleMaterial* ripple = MakeRipple();
    // The first update runs as the component is made.
    ASSERT_NE(MaterialOf(*ripple), nullptr);
    EXPECT_FLOAT_EQ(Param(*ripple, "_Power"), 0.4f);
    EXPECT_FLOAT_EQ(Param(*ripple, "_Count"), 10);
    // Copies the pointer instead of binding to the reference MaterialOf returns, so it still names
    // the first material after the image has switched to another.
    const engine::MaterialPtr full = MaterialOf(*ripple);

    ripple->ChangeRippleType(RippleType::circleManual);
    ripple->manualCircleRippleElapseTime = 0.7f;
    // The new type and values are read only after a frame, since the component's update is what
    // carries them to the material.
    harness.StepFrames(1);
    EXPECT_NE(MaterialOf(*ripple), full);
    EXPECT_FLOAT_EQ(Param(*ripple, "_ElapseTime"), 0.7f);
    EXPECT_FLOAT_EQ(Param(*ripple, "_Height"), 10);
    const engine::MaterialPtr manual = MaterialOf(*ripple);

    ripple->ChangeRippleType(RippleType::full);
    // The power changes along with the return to full, so the checks below separate two things:
    // the material is the same object as before, yet it carries the new 0.1 and not the 0.4 it had
    // when first shown.
    ripple->fullRipplePower = 0.1f;
    harness.StepFrames(1);
    EXPECT_EQ(MaterialOf(*ripple), full) << "the first copy is reused";
    EXPECT_FLOAT_EQ(Param(*ripple, "_Power"), 0.1f);
    ripple->ChangeRippleType(RippleType::circleManual);
    harness.StepFrames(1);
    EXPECT_EQ(MaterialOf(*ripple), manual);
    // Four looks have been shown by now (full, circleManual, full, circleManual), but a return to
    // a type adds nothing to the count.
    EXPECT_EQ(ripple->MaterialCount(), 2u) << "one copy per type";

    // The none type clears the image's material without dropping the copies: going back to full
    // must give the same pointer as at the start.
    ripple->ChangeRippleType(RippleType::none);
    harness.StepFrames(1);
    EXPECT_EQ(MaterialOf(*ripple), nullptr) << "the image's own material again";
    ripple->ChangeRippleType(RippleType::full);
    harness.StepFrames(1);
    EXPECT_EQ(MaterialOf(*ripple), full);

    // Another stage's ripple is its own.
    StageMapStageRippleMaterial* other = MakeRipple();
    harness.StepFrames(1);
    EXPECT_NE(MaterialOf(*other), full);
    // The two ripples differ in power, 0.4 against 0.1, so a material shared between them would
    // fail one of these two checks.
    EXPECT_FLOAT_EQ(Param(*other, "_Power"), 0.4f);
    EXPECT_FLOAT_EQ(Param(*ripple, "_Power"), 0.1f);
}

TEST_F(StageMapStagePartsTest, TheTapRippleHoldsASecondThenFallsInHalfASecond) {
    StageMapStageRippleMaterial* ripple = MakeRipple();
    bool isDone = false;
    // The lambda captures nothing and takes its inputs as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would live in the temporary closure, which is
    // gone before the first wait ends. isDone is passed by reference and so has to outlive the
    // task.
    ripple->StartTask(
        [](engine::Ref<StageMapStageRippleMaterial> target, bool& done) -> engine::Task {
            co_await PlayTapRipple(target);
            done = true;
        }(ripple, isDone));
    struct Row {
        double at;
        RippleType type;
        float height;
    };
    // Seconds since the tap ripple began.
    const Row rows[] = {{0.5, RippleType::circleManual, 10},
                        {0.95, RippleType::circleManual, 10},
                        {1.25, RippleType::circleManual, 5},
                        {1.6, RippleType::full, 0}};
    double now = 0;
    for (const Row& row : rows) {
        // Steps only the gap since the last row: 0.5, 0.45, 0.3 and 0.35 s are 30, 27, 18 and 21
        // frames, 96 in all, which is exactly 1.6 s. The rounding in StepSeconds keeps a gap such
        // as 0.95 - 0.5 from losing a frame to floating point.
        StepSeconds(row.at - now);
        now = row.at;
        EXPECT_EQ(ripple->Type(), row.type) << row.at;
        // A fall from 10 to 0 in half a second is 20 per second, so at 1.25 s, halfway down, the
        // height is 5. The 0.4 allowed is 0.02 s of falling, a little over one frame.
        EXPECT_NEAR(ripple->manualCircleRippleHeight, row.height, 0.4f) << row.at;
        // The elapsed time is compared only while the circle ripple runs; in the last row the type
        // is full again.
        if (row.type == RippleType::circleManual) {
            EXPECT_NEAR(ripple->manualCircleRippleElapseTime, row.at, 0.05) << row.at;
        }
    }
    EXPECT_TRUE(isDone);
}

TEST_F(StageMapStagePartsTest, AClearedStagesRippleRestsThenFadesInHoldsAndFadesOut) {
    for (const std::uint64_t seed : {1u, 7u, 42u}) {
        // Rest and hold lengths are random. A fixed seed makes each pass repeatable, and the
        // checks are ranges, so they don't depend on the particular numbers a seed gives.
        engine::Random::SeedShared(seed);
        StageMapStageRippleMaterial* ripple = MakeRipple();
        ripple->StartTask(PlayClearRandomRipple(ripple));
        // Sample the power every frame over one cycle and a half, and read the phases off it.
        std::vector<float> powers;
        // The longest cycle is 6 s of rest, 1 s up, 2 s held and 1 s down, 10 s in all, so 12 s of
        // samples contain a whole first cycle whatever the seed.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            harness.StepFrames(1);
            powers.push_back(ripple->fullRipplePower);
        }
        // Gives the number of samples when the level is never passed. The later searches then stop
        // at once without reading past the end, and the phase lengths come out wrong and fail: a
        // rise never found counts as 12 s, over the 6 s limit.
        const auto firstAbove = [&](std::size_t from, float level) {
            for (std::size_t i = from; i < powers.size(); ++i) {
                if (powers[i] > level) {
                    return i;
                }
            }
            return powers.size();
        };
        const std::size_t rise = firstAbove(0, 0);
        // The peak is 0.4; the small margin accepts a float that ends just under it. The same
        // margin decides below when the hold is over.
        const std::size_t top = firstAbove(rise, 0.4f - 1e-4f);
        std::size_t fall = top;
        while (fall < powers.size() && powers[fall] >= 0.4f - 1e-4f) {
            ++fall;
        }
        // The four marks are frame indices in order. With a rest of 4 s and a hold of 1.5 s, rise,
        // top, fall and rest would lie near 240, 300, 390 and 450.
        std::size_t rest = fall;
        while (rest < powers.size() && powers[rest] > 0) {
            ++rest;
        }
        const auto seconds = [](std::size_t frames) { return static_cast<double>(frames) / 60; };
        // The 0.05 s margin is three frames, enough for marks that fall on whole frames.
        EXPECT_GE(seconds(rise), 3 - 0.05) << seed;
        EXPECT_LE(seconds(rise), 6 + 0.05) << seed;
        EXPECT_NEAR(seconds(top - rise), 1, 0.05) << seed;
        EXPECT_GE(seconds(fall - top), 1 - 0.05) << seed;
        EXPECT_LE(seconds(fall - top), 2 + 0.05) << seed;
        EXPECT_NEAR(seconds(rest - fall), 1, 0.05) << seed;
        // A tap ripple holds the next cycle still until the full ripple is back.
        ripple->ChangeRippleType(RippleType::circleManual);
        // Seven seconds outlast the longest rest of 6 s, so a rest under way when the type changed
        // runs out in this time. The type is never set back to full here, so the power has to stay
        // at 0.
        StepSeconds(7);
        EXPECT_FLOAT_EQ(ripple->fullRipplePower, 0) << seed;
        // The ripple goes before the next pass seeds the generator again, so only one clear cycle
        // runs at a time.
        engine::SceneObject::Destroy(&ripple->Owner());
        harness.StepFrames(1);
    }
}

// The boss hangs on the clear challenge, not on the stage. With hasBoss false the clear challenge
// is still there and only its bossMaster is empty, so the figure's absence can't be put down to a
// missing challenge.
StageData BossStage(bool hasBoss) {
    StageData data;
    data.stageMaster.emplace();
    data.stageMaster->stageId = "boss";
    StageData::StageChallengeData clear;
    clear.stageChallengeMaster.emplace();
    clear.stageChallengeMaster->challengeType = StageChallengeMaster::ChallengeType::clear;
    if (hasBoss) {
        clear.bossMaster.emplace();
        clear.bossMaster->bossId = "boss_001";
    }
    data.challengeList.emplace();
    data.challengeList->push_back(clear);
    return data;
}

TEST_F(StageMapStagePartsTest, TheBossFadesOutNearTheScrollsOriginOnlyOnceTheStagesCameIn) {
    auto* root = engine::SceneObject::Create("BossFubo");
    auto* boss = root->AddComponent<StageMapBossFigure>();
    boss->bossFuboAlphaGroup = root->AddComponent<engine::CanvasGroup>();
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // With auto play off, a fade runs only when the figure itself starts it.
    player->SetAutoPlay(false);
    player->AddClip("BossFadeIn", Common::ChromeClip("StageMapBossFadeIn"));
    player->AddClip("BossFadeOut", Common::ChromeClip("StageMapBossFadeOut"));
    boss->bossFuboAnimationPlayer = player;
    boss->Initialize(BossStage(true), nullptr);
    constexpr float kY = -1000;
    // The scroll plus the stage's height is 1300 - 1000 = 300, far enough from the origin to show
    // the boss, so only the unfinished in-animation keeps it hidden.
    boss->OnScroll(1300, kY, false);
    EXPECT_FALSE(boss->IsBossVisible()) << "not before the in-animation";
    // No scroll is passed here, so the figure must have kept the 1300 from the call before.
    boss->NoticeInAnimationFinish(kY, false);
    EXPECT_TRUE(boss->IsBossVisible()) << "the last scroll counts at the in-animation's end";
    struct Row {
        float scroll;
        bool isNewOpen;
        bool visible;
    };
    // The boss hides while scroll + kY is within 250 of zero: 751 gives -249 and hides it, 749
    // gives -251 and shows it, and exactly 250 counts as outside. A newly opened stage keeps its
    // boss even at 0. The rows share one figure and run in order, the last leaving it hidden for
    // the fade-in check.
    const Row rows[] = {{1000, false, false}, {751, false, false}, {749, false, true},
                        {1249, false, false}, {1251, false, true}, {1250, false, true},
                        {1000, true, true},   {1000, false, false}};
    for (const Row& row : rows) {
        boss->OnScroll(row.scroll, kY, row.isNewOpen);
        EXPECT_EQ(boss->IsBossVisible(), row.visible) << row.scroll << " " << row.isNewOpen;
    }
    boss->OnScroll(0, kY, false);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(boss->bossFuboAlphaGroup->Alpha(), 1) << "faded in";

    // Without a boss on its clear challenge the stage stands without a figure.
    auto* none = engine::SceneObject::Create("BossFubo")->AddComponent<StageMapBossFigure>();
    none->Initialize(BossStage(false), nullptr);
    none->NoticeInAnimationFinish(kY, false);
    // The whole object is switched off, so the end of the in-animation can't bring a figure back.
    EXPECT_FALSE(none->Owner().ActiveSelf());
    EXPECT_FALSE(none->IsBossVisible());
}

// Each entry of stars becomes one star challenge, got or not. Without stars the challenge list is
// present but empty.
StageData Stage(const char* stageId, StageMaster::StageType type, bool isCleared,
                std::vector<bool> stars = {}) {
    StageData data;
    data.stageMaster.emplace();
    data.stageMaster->stageId = stageId;
    data.stageMaster->stageNameMsgId = std::string("name_") + stageId;
    data.stageMaster->stageType = type;
    data.isCleared = isCleared;
    data.challengeList.emplace();
    for (const bool got : stars) {
        StageData::StageChallengeData star;
        star.stageChallengeMaster.emplace();
        star.stageChallengeMaster->challengeType = StageChallengeMaster::ChallengeType::star;
        star.isCleard = got;
        data.challengeList->push_back(star);
    }
    return data;
}

TEST_F(StageMapStagePartsTest, ASecretStagesLockTellsWhatOpensItByItsOpenType) {
    Zavel::Common::Json::OrderedMap<std::string, std::string> messages;
    // The number before the colon shows which message was chosen and the rest shows its arguments,
    // so one string comparison checks both.
    const char* const texts[] = {"1:{0}",     "2:{0}",        "3", "4:{0}|{1}", "5:{0}|{1}",
                                 "6:{0}|{1}", "7:{0}|{1}|{2}"};
    for (int i = 1; i <= 7; ++i) {
        messages.Set("G_stage_secret_unlock_00" + std::to_string(i), texts[i - 1]);
    }
    messages.Set("name_a", "A");
    messages.Set("name_b", "B");
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(messages);
    using Type = StageMaster::StageType;
    // Star challenges got are two on a and one on b, the 3 in "5:3|9". Cleared are a, c, d and e,
    // and b joins them through isNewClear although its isCleared is false.
    std::vector<StageData> stages{Stage("a", Type::normal, true, {true, false, true}),
                                  Stage("b", Type::normal, false, {true}),
                                  Stage("c", Type::scene_s, true),
                                  Stage("d", Type::normal, true),
                                  Stage("e", Type::normal, true),
                                  Stage("s", Type::secret_normal, true),
                                  Stage("opening", Type::viewer, true)};
    stages[1].totalScore = 1234;
    stages[1].isNewClear = true;
    using Open = StageMaster::OpenType;
    struct Row {
        Open type;
        const char* parameter;
        const char* text;
    };
    // Message 3 is the fallback. It answers types that name no condition, ids not in the list
    // ("missing", "x"), a score parameter without its comma ("b5000") and a type number outside
    // the named cases. Where a stage is found, its name goes through the messages: b, then name_b,
    // then B.
    const Row rows[] = {
        {Open::open, "", "3"},
        {Open::opened, "", "3"},
        {Open::stagemap_clear, "", "3"},
        {Open::stage_clear, "a", "1:A"},
        {Open::stage_clear, "missing", "3"},
        {Open::three_star_get, "b", "2:B"},
        // Five countable stages cleared (b newly): not the secret one, not the opening.
        {Open::stage_clear_stagemap, "10", "4:5|10"},
        {Open::star_get_stagemap, "9", "5:3|9"},
        {Open::stage_hiscore, "b,5000", "6:B|5000"},
        {Open::stage_hiscore, "b5000", "3"},
        {Open::stage_score_get_total, "b,9000", "7:B|9000|1234"},
        {Open::stage_score_get_total, "x,9000", "3"},
        {static_cast<Open>(9), "", "3"},
    };
    for (const Row& row : rows) {
        StageData secret = Stage("s", Type::secret_normal, false);
        secret.stageMaster->openType = row.type;
        secret.stageMaster->openParameter = row.parameter;
        EXPECT_EQ(StageMapSecretUnlockText(secret, stages), row.text)
            << static_cast<int>(row.type) << " " << row.parameter;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
