/*
 * Shared base for the area map tests: it registers the map's scene on the harness runtime, steps
 * through the arrival, and finds live objects and recorded sounds through the engine's global
 * state, so its static helpers need a running app.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "engine/sound/null_sound_backend.h"
#include "engine/sound/sound_engine.h"
#include "tests/network/ContentAppFixture.h"

namespace Zavel::Scenes::AreaMap {

// The app with the real home against the local server and its content.
class AreaMapAppFixture : public Zavel::TestSupport::ContentAppFixture {
protected:
    explicit AreaMapAppFixture(const std::string& name,
                               const std::filesystem::path& fixtureFolder = {})
        : ContentAppFixture(name, fixtureFolder) {
        AreaMapScene::Register(harness.GetRuntime().Scenes());
    }

    // The login bonuses of the first arrival, until the map takes touches.
    void FinishTheArrival() {
        // A fatal failure here returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
        // A map that does not exist yet counts as not ready, so the wait may begin before the
        // scene is up.
        ASSERT_TRUE(StepAtPaceUntil([] {
            auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
            return map && !map->touchStopper->ActiveSelf();
        }));
        // Half a second at 60 frames per second.
        harness.StepFrames(30);
    }

    // Null while no such row is active.
    static Common::Header::HeaderOutsideButton* OutsideRow() {
        return engine::SceneObject::FindFirstActive<Common::Header::HeaderOutsideButton>();
    }
    static AreaMapScroll& Scroll() {
        auto* scroll = engine::SceneObject::FindFirstActive<AreaMapScroll>();
        EXPECT_NE(scroll, nullptr);
        return *scroll;
    }
    // The frame each start of `cue` came at.
    static std::vector<std::int64_t> StartsOf(const std::string& cue) {
        std::vector<std::int64_t> frames;
        // The cast is unchecked: the current engine must run on the null backend.
        auto& backend =
            static_cast<engine::NullSoundBackend&>(engine::SoundEngine::Current()->Backend());
        // Earlier starts count too, so a test of one tap compares sizes: n before, n + 1 after.
        for (const engine::SoundEvent& e : backend.Events()) {
            if (e.kind == engine::SoundEventKind::Start && e.cue == cue) {
                frames.push_back(e.frame);
            }
        }
        return frames;
    }
};

}  // namespace Zavel::Scenes::AreaMap
