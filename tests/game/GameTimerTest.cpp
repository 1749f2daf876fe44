/*
 * Steps a GameTimer by hand, with no play around it, and checks its clock, its upper limit, its
 * count-down signal and its mission and guide times. Each timer starts with Init, which takes the
 * time limit and the guide time, and is then driven through the Update calls. IsEndCountDownSecond
 * speaks of the latest change to the clock, so it is asked straight after that change and before
 * the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/GameTimer.h"

namespace {

using Zavel::Scenes::Game::GameTimer;

// From 5.3 in steps of 0.4, step 1 leaves 4.9 and step 4 leaves 3.7, each a new whole second that
// sounds. Step 13 leaves 0.1 and step 14 runs out, and reaching 0 makes no sound.
TEST(GameTimerTest, CountDownSoundsOnEachNewSecondBelowFive) {
    struct Row {
        float start;
        float dt;
        std::vector<int> soundSteps;  // the steps (from 1) on which it sounds
        int stepsToTimeUp;
    };
    // Float steps drift: 6.2 less three 0.4 steps is 4.9999995, already below 5.
    const std::vector<Row> rows = {
        {5.3f, 0.4f, {1, 4, 6, 9, 11}, 14},
        {6.2f, 0.4f, {3, 6, 8, 11, 13}, 16},
        {0.2f, 0.5f, {}, 1},
        {5.2f, 0.4f, {1, 3, 6, 8, 11}, 13},
    };
    for (const auto& row : rows) {
        GameTimer timer;
        timer.Init(row.start, 0.0f);
        std::vector<int> sounds;
        int step = 0;
        // The bound of 100 steps ends the loop if the clock never runs out, so the step count
        // below fails and the test does not hang.
        while (!timer.IsTimeUp() && step < 100) {
            ++step;
            timer.UpdateRemainingTimer(row.dt);
            timer.UpdateElapsedTimer(row.dt);
            if (timer.IsEndCountDownSecond()) {
                sounds.push_back(step);
            }
        }
        EXPECT_EQ(sounds, row.soundSteps) << row.start << "/" << row.dt;
        EXPECT_EQ(step, row.stepsToTimeUp) << row.start << "/" << row.dt;
        EXPECT_FLOAT_EQ(timer.RemainingTimer(), 0.0f);
        EXPECT_TRUE(timer.IsPlayEndCountDown());
    }
}

TEST(GameTimerTest, TimeIsHeldAtNinetyNineSeconds) {
    struct Row {
        float limit;
        float extension;  // added at the start as the start state does
        float expectedLimit;
    };
    const std::vector<Row> rows = {
        {120.0f, 0.0f, 99.0f}, {90.0f, 15.0f, 99.0f}, {60.0f, 2.5f, 62.5f}, {99.0f, 0.0f, 99.0f}};
    for (const auto& row : rows) {
        GameTimer timer;
        timer.Init(row.limit, 3.0f);
        if (row.extension > 0.0f) {
            timer.AddRemainingTime(row.extension);
            // The limit gets the sum before any cap: 90 + 15 is 105, and both the limit and the
            // time left are held at 99, which keeps the rate at 1.
            timer.InitLimitTime(row.extension + row.limit);
        }
        EXPECT_FLOAT_EQ(timer.LimitTime(), row.expectedLimit) << row.limit;
        EXPECT_FLOAT_EQ(timer.RemainingTimer(), row.expectedLimit) << row.limit;
        EXPECT_FLOAT_EQ(timer.RemainingTimerRate(), 1.0f);
    }

    // At 97 s left a fever's 5 s gives 99 s, and a jump is no count-down step.
    GameTimer timer;
    timer.Init(99.0f, 0.0f);
    timer.UpdateRemainingTimer(2.0f);
    timer.AddRemainingTime(5.0f);
    EXPECT_FLOAT_EQ(timer.RemainingTimer(), 99.0f);
    EXPECT_FLOAT_EQ(timer.PrevTime(), 99.0f);
}

TEST(GameTimerTest, AdditionsAfterTimeUpRestartTheClockWithoutASound) {
    GameTimer timer;
    timer.Init(60.0f, 0.0f);
    timer.UpdateRemainingTimer(61.0f);
    EXPECT_TRUE(timer.IsTimeUp());
    // A 10 s continue.
    timer.AddRemainingTime(10.0f);
    EXPECT_FALSE(timer.IsTimeUp());
    // The 61 s step stops at 0 and not at -1, so the whole 10 s are left.
    EXPECT_FLOAT_EQ(timer.RemainingTimer(), 10.0f);
    // The addition leaves the limit at 60, so the share used up is 1 - 10 / 60, about 0.83.
    EXPECT_FLOAT_EQ(1.0f - timer.RemainingTimerRate(), 1.0f - 10.0f / 60.0f);
    EXPECT_FALSE(timer.IsEndCountDownSecond());

    // Crossing whole seconds below 5 by an addition plays nothing either.
    GameTimer low;
    low.Init(60.0f, 0.0f);
    low.UpdateRemainingTimer(58.5f);  // 1.5 s left
    low.AddRemainingTime(2.0f);       // 3.5 s
    EXPECT_FALSE(low.IsEndCountDownSecond());
    low.UpdateRemainingTimer(0.4f);  // 3.1 s: same whole second
    EXPECT_FALSE(low.IsEndCountDownSecond());
    low.UpdateRemainingTimer(0.2f);  // 2.9 s
    EXPECT_TRUE(low.IsEndCountDownSecond());
}

TEST(GameTimerTest, MissionTimeAndGuideCountDown) {
    GameTimer timer;
    timer.Init(60.0f, 0.5f);
    timer.UpdateElapsedTimer(12.5f);
    // Elapsed time does not show here until UpdateMissionSuccessTime takes it over.
    EXPECT_FLOAT_EQ(timer.MissionSuccessTime(), 0.0f);
    timer.UpdateMissionSuccessTime();
    EXPECT_FLOAT_EQ(timer.MissionSuccessTime(), 12.5f);
    timer.ResetMissionSuccessTime();
    EXPECT_FLOAT_EQ(timer.MissionSuccessTime(), 0.0f);

    // The guide count-down answers true on exactly one step.
    std::vector<bool> ends;
    // With a guide time of 0.5 s, the third step of 0.2 s passes it at 0.6 s, and the fourth finds
    // it already ended.
    for (int i = 0; i < 4; ++i) {
        ends.push_back(timer.UpdateGuideTimer(0.2f));
    }
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true, false}));
    timer.StartGuideTimer();
    timer.EndGuideTimer();
    EXPECT_FALSE(timer.UpdateGuideTimer(0.2f));
}

}  // namespace
