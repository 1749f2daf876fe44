/*
 * Gives result-screen tests a scene in which sounds can be counted and asset loads wait for the
 * test. The constructor relies on its order: sheets are offered, then requested, then two frames
 * run before the canvas is made. Tests build their widgets under that canvas, release what they
 * asked for through the recorder, and count start and stop events to see which sounds ran.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Common/Scene/OverlayCanvas.h"
#include "Common/Sounds/SoundManager.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"

namespace chrome_test {

// The app booted into a bare scene with the result screen's sounds registered, the loads held
// by the test and an overlay canvas to build widgets on.
struct ResultFixture : framework_test::SoundSetUp, ChromeFixture {
    using SoundCueName = Zavel::Common::Sounds::SoundCueName;
    using InBuildSoundCueName = Zavel::Common::Sounds::InBuildSoundCueName;

    ResultFixture() {
        for (const char* cue : {"zvl_se_menu_gameresult_chestopen",
                                "zvl_se_menu_gameresult_closenessmax", "zvl_se_menu_lv_up"}) {
            sheets->downloaded[std::string("Sounds/") + cue] = framework_test::OneCueSheet(cue);
        }
        // In-build sheets live in a map of their own, under a different path prefix from the
        // downloaded ones.
        sheets->inBuild["InBuild/Sounds/zvl_se_common_gaugeup"] =
            framework_test::OneCueSheet("zvl_se_common_gaugeup", 0.5, true);
        Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_gaugeup},
                              std::array{SoundCueName::zvl_se_menu_gameresult_chestopen,
                                         SoundCueName::zvl_se_menu_gameresult_closenessmax,
                                         SoundCueName::zvl_se_menu_lv_up},
                              nullptr);
        h.StepFrames(2);
        canvas = Zavel::Common::Scene::OverlayCanvas::Create(
            "ResultCanvas", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default, true);
    }
    // Takes the recorder out of the static slot that Install filled, so later tests do not load
    // through it.
    ~ResultFixture() override { RecordingLoads::Uninstall(); }

    // The sheets the result scene loads as it opens: its music, its step sounds and its count.
    void OfferResultSceneSheets() {
        // This only makes the sheets available and loads none, so call it before the scene asks
        // for them.
        for (const char* cue :
             {"zvl_bgm_menu_result_positive", "zvl_bgm_menu_result_negative",
              "zvl_se_menu_submission_clear", "zvl_se_menu_stage_star1", "zvl_se_menu_stage_star2",
              "zvl_se_menu_stage_star3", "zvl_se_menu_highscore", "zvl_se_menu_playerlvup"}) {
            sheets->downloaded[std::string("Sounds/") + cue] = framework_test::OneCueSheet(cue);
        }
        sheets->inBuild["InBuild/Sounds/zvl_se_introduction_resultcount"] =
            framework_test::OneCueSheet("zvl_se_introduction_resultcount", 0.5, true);
    }

    // How often a cue started since the last clear.
    static int StartsOf(const std::string& cue) {
        int count = 0;
        for (const engine::SoundEvent& e : Backend().Events()) {
            count += e.kind == engine::SoundEventKind::Start && e.cue == cue ? 1 : 0;
        }
        return count;
    }
    // Stops are matched by the sheet's full path, while StartsOf matches by the bare cue name.
    static int StopsOf(const std::string& sheet) {
        int count = 0;
        for (const engine::SoundEvent& e : Backend().Events()) {
            count += e.kind == engine::SoundEventKind::Stop && e.sheet == sheet ? 1 : 0;
        }
        return count;
    }
    // Installed before the constructor body runs, so loads started there are already held.
    std::shared_ptr<RecordingLoads> loads = RecordingLoads::Install();
    engine::Ref<engine::SceneObject> canvas;
};

}  // namespace chrome_test
