// The stage texts in the app, against the local servers: a cleared stage that the map's text
// position list places gets its text, which waits through the arrival, fades in 3 to 6 s after
// it ends and out again 2 to 5 s later, and drifts against a drag of the road by a tenth; on the
// kinds map, it shows where its place says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStageText.h"
#include "Scenes/StageMap/StageMapTextList.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "tests/stagemap/KindsStageMap.h"
#include "tests/stagemap/StageMapAppFixture.h"

namespace Zavel::Scenes::StageMap {
namespace {

constexpr engine::Color kMeadowGround{0.55f, 0.8f, 0.45f, 1};

// Pixels of a text's box around `centre` that are not the meadow behind it.
int InkIn(const engine::SoftwareBackend& backend, engine::Vec2 centre) {
    int ink = 0;
    for (int dy = -16; dy <= 16; dy += 2) {
        for (int dx = -90; dx <= 90; dx += 2) {
            const engine::Color c =
                backend.PixelAt(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
            ink += std::abs(c.r - kMeadowGround.r) + std::abs(c.g - kMeadowGround.g) > 0.2f;
        }
    }
    return ink;
}

class StageMapStageTextTest : public StageMapAppFixture {
protected:
    StageMapStageTextTest() : StageMapAppFixture("stage_map_stage_text") {}
};

class StageMapKindsTextTest : public stagemap_test::KindsStageMap {};

TEST_F(StageMapStageTextTest, AClearedStagesTextWaitsForTheArrivalThenFadesInAndOutAndDrifts) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    engine::Random::SeedShared(42);
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->TextList()->Texts().empty()) << "no stage cleared yet";
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    scene = ReenterTheFirstMap(*scene);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->TextList()->Texts().size() == 1; }, 300))
        << "stage 1's text, loaded beside the map's own load";
    StageMapStageText& text = *scene->TextList()->Texts().front();
    EXPECT_EQ(text.GetState(), StageMapStageText::State::wait) << "through the arrival";
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    ASSERT_EQ(text.GetState(), StageMapStageText::State::hide);
    const float toFadeIn = text.WaitTime();
    EXPECT_GE(toFadeIn, 3.0f);
    EXPECT_LE(toFadeIn, 6.0f);
    auto* group = text.Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f);

    int frames = 0;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            ++frames;
            return text.GetState() == StageMapStageText::State::show;
        },
        400));
    EXPECT_NEAR(frames / 60.0, toFadeIn, 2 / 60.0) << "its wait, then the fade-in";
    const float toFadeOut = text.WaitTime();
    EXPECT_GE(toFadeOut, 2.0f);
    EXPECT_LE(toFadeOut, 5.0f);
    ASSERT_TRUE(harness.StepUntil([group] { return group->Alpha() >= 1.0f; }, 60));
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_stage_text.png").string());
    const engine::Vec2 at = ScreenCentreOf(text.Owner());
    EXPECT_GT(InkIn(backend, at), 20) << "the text shows";

    // A drag of the road: the text drifts against it by a tenth of the stage's new height.
    const float stageY = scene->StageList()->GetOnLayerPosition("stage_001_01")->y;
    harness.TouchDown(0, {320, 600});
    harness.StepFrames(2);
    for (int step = 1; step <= 5; ++step) {
        harness.TouchMove(0, {320, 600 - 20.0f * static_cast<float>(step)});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, {320, 500});
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(text.Owner().GetTransform().LocalPosition().y,
                    (stageY + scene->ScrollArea()->Position()) * -0.1f);

    frames = 0;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            ++frames;
            return text.GetState() == StageMapStageText::State::hide;
        },
        400));
    EXPECT_LE(frames / 60.0, toFadeOut + 1.0) << "out again after its wait";
}

// stagemap_903's first stage cleared, then the map again as the game opens it: its text comes
// from the map's downloaded content and fades in where the map's text position list places it,
// (-90, -720) on the road against the stage's (80, -760), drifted by a tenth of the stage's height.
TEST_F(StageMapKindsTextTest, AClearedStagesTextShowsWhereItsPlaceSays) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    engine::Random::SeedShared(42);
    ASSERT_TRUE(ArriveOnTheKindsMap());
    EXPECT_TRUE(Scene()->TextList()->Texts().empty()) << "no stage cleared yet";
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_903_01", 1000, kMap));
    ASSERT_TRUE(Leave());
    LoadStageMap(kMap);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    StageMapScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene, true));
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->TextList()->Texts().size() == 1; }, 300));
    StageMapStageText& text = *scene->TextList()->Texts().front();
    ASSERT_TRUE(harness.StepUntil(
        [&text] { return text.GetState() == StageMapStageText::State::show; }, 600));
    auto* group = text.Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(harness.StepUntil([group] { return group->Alpha() >= 1.0f; }, 60));
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_kinds_text.png").string());

    StageMapStage* stage = scene->StageList()->Find("stage_903_01");
    ASSERT_NE(stage, nullptr);
    const float stageY = scene->StageList()->GetOnLayerPosition("stage_903_01")->y;
    const float drift = (stageY + scene->ScrollArea()->Position()) * -0.1f;
    const engine::Vec2 place =
        ScreenCentreOf(stage->Owner()) + engine::Vec2{-90 - 80, -720 + drift - stageY};
    const engine::Vec2 at = ScreenCentreOf(text.Owner());
    EXPECT_NEAR(at.x, place.x, 1);
    EXPECT_NEAR(at.y, place.y, 1);
    EXPECT_GT(InkIn(backend, place), 20) << "the text shows at its place";
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
