// Replay mode on the stage map in the app, against the local servers, walked by taps: the
// frame's replay button swaps the frame for the replay bar, the cleared stages show their replay
// buttons and tell their clears again by kind (a normal stage its clear text, asked of the
// server again; a viewer stage its cut-in then its text; a scene-card stage its cut-in), the
// other stages take no play, and the end button brings the map back. A viewer stage asks before
// it starts replay mode, and in replay mode replays at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapReplayFrame.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/stagemap/StageMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::StageMap {
namespace {

// The replay buttons and the bar's end button of the templates.
constexpr engine::Color kReplayButton{0.2f, 0.7f, 0.85f, 1};
constexpr engine::Color kEndButton{0.85f, 0.3f, 0.35f, 1};

class StageMapReplayTest : public StageMapAppFixture {
protected:
    StageMapReplayTest() : StageMapAppFixture("stage_map_replay") {}

    static StageMapReplayFrame* ReplayFrame() {
        return engine::SceneObject::FindFirstActive<StageMapReplayFrame>();
    }

    void TapReplay(StageMapScene& scene) {
        Tap(ScreenCentreOf(scene.Frame()->replayButton->Owner()));
        harness.StepFrames(2);
    }

    // A stage's own button away from the replay button over its middle.
    static engine::Vec2 StageButtonOf(const StageMapScene& scene, const std::string& stageId) {
        const engine::Vec2 at = ScreenPointOf(scene, stageId);
        return {at.x, at.y - 38};
    }

    bool ReplayButtonShown(const StageMapScene& scene, const char* stageId) {
        return scene.StageList()->Find(stageId)->IsReplayButtonShown();
    }
};

TEST_F(StageMapReplayTest, ClearedStagesTellTheirClearsAgainByKindAndTheEndBringsTheMapBack) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    scene = ReenterTheFirstMap(*scene);
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    ASSERT_FALSE(scene->IsReplayMode());
    EXPECT_FALSE(ReplayButtonShown(*scene, "stage_001_01"));

    TapReplay(*scene);
    ASSERT_TRUE(scene->IsReplayMode());
    ASSERT_NE(ReplayFrame(), nullptr);
    EXPECT_EQ(ReplayFrame()->titleText->GetText(), "はじまりの森 回想モード");
    EXPECT_FALSE(scene->Frame()->Owner().ActiveSelf()) << "the replay bar stands in its place";
    EXPECT_FALSE(scene->layerHeader->ActiveSelf());
    EXPECT_TRUE(ReplayButtonShown(*scene, "stage_001_01")) << "cleared";
    EXPECT_TRUE(ReplayButtonShown(*scene, "opening"));
    EXPECT_FALSE(ReplayButtonShown(*scene, "stage_001_02")) << "open, not cleared";
    EXPECT_FALSE(ReplayButtonShown(*scene, "ending")) << "the map is not cleared";
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_replay.png").string());
    const engine::Vec2 end = ScreenCentreOf(ReplayFrame()->finishButton->Owner());
    TestSupport::ExpectPixel(backend, {end.x - 60, end.y}, kEndButton);
    const engine::Vec2 cleared = ScreenPointOf(*scene, "stage_001_01");
    TestSupport::ExpectPixel(backend, {cleared.x - 30, cleared.y}, kReplayButton);

    // No stage takes a play: the cleared one's button does nothing, the other's is disabled.
    const std::size_t stageInfos = Sent("stage/info");
    Tap(StageButtonOf(*scene, "stage_001_01"));
    Tap(ScreenPointOf(*scene, "stage_001_02"));
    harness.StepFrames(10);
    EXPECT_EQ(Sent("stage/info"), stageInfos);
    EXPECT_EQ(SetupPopup(), nullptr);

    // A normal stage's clear text, asked of the server again.
    Tap(ScreenPointOf(*scene, "stage_001_01"));
    ASSERT_NO_FATAL_FAILURE(TapThroughClearText());
    EXPECT_EQ(Sent("stageMap/textEffect"), 1u);
    EXPECT_TRUE(scene->IsReplayMode()) << "a replay leaves the mode as it was";

    // The opening's replay button: its cut-in, then its text; its own button in replay mode
    // does the same without a question, and never starts replay mode twice.
    for (const bool byReplayButton : {true, false}) {
        Tap(byReplayButton ? ScreenPointOf(*scene, "opening") : StageButtonOf(*scene, "opening"));
        ASSERT_TRUE(harness.StepUntil([] { return Cutin() != nullptr; }, 120)) << byReplayButton;
        EXPECT_EQ(Cutin()->StageId(), "opening");
        EXPECT_EQ(DialogCount(), 0u) << "no question in replay mode";
        ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
        ASSERT_NO_FATAL_FAILURE(TapThroughClearText());
        EXPECT_EQ(ClearText(), nullptr);
        EXPECT_TRUE(scene->IsReplayMode());
    }
    EXPECT_EQ(Sent("stageMap/textEffect"), 3u);

    // The end button: the frame comes back with the header, the stages take plays again.
    Tap(ScreenCentreOf(ReplayFrame()->finishButton->Owner()));
    harness.StepFrames(2);
    EXPECT_FALSE(scene->IsReplayMode());
    EXPECT_EQ(ReplayFrame(), nullptr);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->layerHeader->ActiveSelf(); }, 120));
    EXPECT_TRUE(scene->Frame()->Owner().ActiveSelf());
    EXPECT_FALSE(ReplayButtonShown(*scene, "stage_001_01"));
    EXPECT_FALSE(ReplayButtonShown(*scene, "opening"));
    Tap(ScreenPointOf(*scene, "stage_001_02"));
    ASSERT_TRUE(Settle([] { return SetupPopup() != nullptr; })) << "stage 2 plays again";
    EXPECT_EQ(Sent("stage/info"), stageInfos + 1);
}

TEST_F(StageMapReplayTest, AViewerStageAsksBeforeItStartsReplayMode) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);

    Tap(StageButtonOf(*scene, "opening"));
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 120));
    Tap(kStageMapNo);
    harness.StepFrames(10);
    EXPECT_FALSE(scene->IsReplayMode()) << "No does nothing";
    EXPECT_EQ(Cutin(), nullptr);

    Tap(StageButtonOf(*scene, "opening"));
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 120));
    Tap(kStageMapYes);
    ASSERT_TRUE(harness.StepUntil([] { return Cutin() != nullptr; }, 120));
    EXPECT_TRUE(scene->IsReplayMode());
    EXPECT_EQ(Cutin()->StageId(), "opening");
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    ASSERT_NO_FATAL_FAILURE(TapThroughClearText());
    EXPECT_NE(ReplayFrame(), nullptr) << "back from the view mode";
    EXPECT_EQ(Sent("stageMap/textEffect"), 1u);
}

TEST_F(StageMapReplayTest, ASceneCardStageReplaysItsCutin) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_901_01", 2000, "stagemap_901"));
    StageMapScene* scene = EnterMap901WithItsContentOnly();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene, true));

    TapReplay(*scene);
    ASSERT_TRUE(scene->IsReplayMode());
    ASSERT_TRUE(ReplayButtonShown(*scene, "stage_901_01"));
    Tap(ScreenPointOf(*scene, "stage_901_01"));
    ASSERT_TRUE(harness.StepUntil([] { return Cutin() != nullptr; }, 120));
    EXPECT_EQ(Cutin()->StageId(), "stage_901_01");
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    harness.StepFrames(10);
    EXPECT_EQ(ClearText(), nullptr) << "a scene-card stage tells its cut-in only";
    EXPECT_EQ(Sent("stageMap/textEffect"), 0u);
}

// The server's replay title names a second slot the game has no argument for: the bar still
// names the map, and the slot stands as the server wrote it.
class StageMapReplayServerTextTest : public StageMapAppFixture {
protected:
    StageMapReplayServerTextTest()
        : StageMapAppFixture(
              "stage_map_replay_text",
              PatchedFixtures("replay_title_" + std::to_string(::getpid()), "message_master.json",
                              R"("G_stageMap_replay_title": "{0} 回想モード")",
                              R"("G_stageMap_replay_title": "{0} 回想モード{1}")")
                  .fixtureFolder) {}
};

TEST_F(StageMapReplayServerTextTest, ATitleWithAnExtraSlotStillNamesTheMap) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Settle(
        [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    Tap(ScreenCentreOf(scene->Frame()->replayButton->Owner()));
    const auto bar = [] { return engine::SceneObject::FindFirstActive<StageMapReplayFrame>(); };
    ASSERT_TRUE(harness.StepUntil([&] { return bar() != nullptr; }, 120));
    harness.StepFrames(2);
    EXPECT_EQ(bar()->titleText->GetViewText(), "はじまりの森 回想モード{1}");
    // The bar is whole: its end button brings the map back.
    Tap(ScreenCentreOf(bar()->finishButton->Owner()));
    harness.StepFrames(2);
    EXPECT_FALSE(scene->IsReplayMode());
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
