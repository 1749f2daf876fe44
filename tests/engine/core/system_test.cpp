#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.h"

using engine::FramePhase;

// Systems run in their phase in the order they were added. One may remove itself or another
// and add more while its phase runs: the removed ones do not run again, the added ones wait
// for the next frame.
TEST(Systems, RunByPhaseInOrderWhileTheListChanges) {
    engine::testing::Harness h;
    engine::Runtime& runtime = h.GetRuntime();
    std::string ran;
    int a = 0, c = 0;
    a = runtime.AddSystem(FramePhase::Update, [&] {
        ran += 'a';
        runtime.RemoveSystem(a);
        runtime.RemoveSystem(c);
        runtime.AddSystem(FramePhase::Update, [&] { ran += 'd'; });
        runtime.AddSystem(FramePhase::Render, [&] { ran += 'f'; });
    });
    runtime.AddSystem(FramePhase::Render, [&] { ran += 'e'; });
    runtime.AddSystem(FramePhase::Update, [&] { ran += 'b'; });
    c = runtime.AddSystem(FramePhase::Update, [&] { ran += 'c'; });
    h.StepFrames(1);
    ran += '|';
    h.StepFrames(1);
    // 'f' was added during the update phase of the first frame, before the render phase ran.
    EXPECT_EQ(ran, "abef|bdef");
}
