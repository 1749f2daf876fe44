/*
 * Checks what a scene change does to cue sheets and to sounds that are still looping. Each test
 * loads sheets in the old scene, may load more through the `onLoadResources` hook while the new
 * scene loads, then compares reference counts, registrations and stop events afterwards. The
 * in-built sheets have to be entered in `sheets` before the app boots and loads them by cue.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/framework/SceneChangeFixture.h"
#include "tests/framework/SoundFixture.h"

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Scenes::SceneBuildIndex;

namespace {

const std::string kShared = "InBuild/Sounds/zvl_bgm_menu_title";
const std::string kOldOnly = "InBuild/Sounds/zvl_se_common_tap_004";
const std::string kLoop = "InBuild/Sounds/zvl_se_common_gaugeup";

struct SoundSceneChangeTest : framework_test::SoundSetUp, framework_test::SceneChangeFixture {
    SoundSceneChangeTest() {
        // The sheets are supplied before `Boot()`, so they are there for whatever loads them from
        // the boot onward.
        sheets->inBuild[kShared] = framework_test::OneCueSheet("zvl_bgm_menu_title", 2, true);
        sheets->inBuild[kOldOnly] = framework_test::OneCueSheet("zvl_se_common_tap_004");
        sheets->inBuild[kLoop] = framework_test::OneCueSheet("zvl_se_common_gaugeup", 1, true);
        Boot();
    }
    static void Load(InBuildSoundCueName cue) {
        Sound().LoadCueSheets(std::array{cue}, {}, nullptr);
    }
    void ChangeTo(SceneBuildIndex scene) {
        Manager().LoadScene(scene);
        FinishChange();
    }
};

TEST_F(SoundSceneChangeTest, ASheetBothScenesUseIsKeptAndOneOnlyTheOldUsedGoes) {
    Load(InBuildSoundCueName::zvl_bgm_menu_title);
    Load(InBuildSoundCueName::zvl_se_common_tap_004);
    Load(InBuildSoundCueName::zvl_se_common_tap_004);
    const engine::CueSheet* shared = engine::SoundEngine::Current()->FindCueSheet(kShared);
    int sharedDuringLoad = 0;
    // The hook runs inside the change, while the old scene's reference is still held: 1 from the
    // old scene plus 1 from this load gives 2, and dropping the old one leaves 1.
    sceneTrace.onLoadResources = [&](SceneBuildIndex) {
        Load(InBuildSoundCueName::zvl_bgm_menu_title);
        sharedDuringLoad = Sound().CueSheetCounter(kShared);
    };
    ChangeTo(SceneBuildIndex::Title);
    EXPECT_EQ(sharedDuringLoad, 2);
    EXPECT_EQ(Sound().CueSheetCounter(kShared), 1);
    // Comparing pointers catches a reload, which the count alone would miss.
    EXPECT_EQ(engine::SoundEngine::Current()->FindCueSheet(kShared), shared)
        << "never unloaded and loaded again";
    // Loaded twice by the old scene and never released: one reference per change.
    EXPECT_EQ(Sound().CueSheetCounter(kOldOnly), 1);

    sceneTrace.onLoadResources = nullptr;
    // Nothing loads during this change, so the last reference to each sheet goes: both counts fall
    // from 1 to 0.
    ChangeTo(SceneBuildIndex::AreaMap);
    EXPECT_FALSE(IsRegistered(kOldOnly));
    EXPECT_FALSE(IsRegistered(kShared));
}

TEST_F(SoundSceneChangeTest, LoopSoundsLeftByTheOldSceneStopWhenItGoes) {
    Load(InBuildSoundCueName::zvl_se_common_gaugeup);
    const int handle = Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup);
    const int voice = Sound().PlayStoppableVoice(kLoop, "zvl_se_common_gaugeup");
    // Both calls return 1, so loop effects and stoppable voices number their handles separately.
    ASSERT_EQ(handle, 1);
    ASSERT_EQ(voice, 1);
    Backend().ClearEvents();
    sceneTrace.onLoadResources = [](SceneBuildIndex) {
        Load(InBuildSoundCueName::zvl_se_common_gaugeup);
    };
    ChangeTo(SceneBuildIndex::Title);
    int stops = 0;
    for (const engine::SoundEvent& e : Backend().Events()) {
        stops += e.kind == engine::SoundEventKind::Stop && e.cue == "zvl_se_common_gaugeup";
    }
    // One stop for the loop effect and one for the voice, though both play the same cue.
    EXPECT_EQ(stops, 2);
    h.StepFrames(1);
    EXPECT_EQ(Sound().Owner().ChildCount(), 0u) << "their objects are gone";
    EXPECT_EQ(Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup), 1)
        << "handles start again after a change";
}

}  // namespace
