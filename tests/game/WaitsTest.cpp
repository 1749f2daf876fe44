/*
 * Steps the two waiting helpers by hand, one update call per frame, and checks on which call they
 * answer true. Both are armed by Set, fire once and then disarm themselves. StateFunc asks a
 * condition at each update while armed, whereas StateTimer counts down the time it is given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/State/StateFunc.h"
#include "Scenes/Game/State/StateTimer.h"

namespace Zavel::Scenes::Game {
namespace {

TEST(StateFunc, FiresOnceOnTheFirstFrameItsConditionHolds) {
    int calls = 0;
    bool ready = false;
    StateFunc<> wait;
    EXPECT_FALSE(wait.update(0.1f)) << "disarmed when made";
    wait.Set([&] { return ready; }, [&] { ++calls; });
    EXPECT_FALSE(wait.update(0.1f));
    ready = true;
    EXPECT_TRUE(wait.update(0.1f));
    EXPECT_FALSE(wait.update(0.1f));
    EXPECT_EQ(calls, 1);

    // Without a callback it still disarms and answers true once.
    wait.Set([] { return true; }, nullptr);
    EXPECT_TRUE(wait.update(0));
    EXPECT_FALSE(wait.update(0));
    EXPECT_FALSE(wait.IsArmed());
}

TEST(StateFunc, PassesItsStoredArgumentsAndMayBeRearmedFromItsCallback) {
    std::vector<std::string> seen;
    StateFunc<int, std::string> wait;
    // Recording each call shows which arguments arrived and that an update asks the condition just
    // once.
    auto condition = [&](const int& n, const std::string& s) {
        seen.push_back(s + std::to_string(n));
        return n > 1;
    };
    wait.Set(condition, 1, "a", [] {});
    EXPECT_FALSE(wait.update(0));
    // A new Set replaces the armed wait; the callback arms the next phase.
    wait.Set(condition, 2, "b", [&] { wait.Set(condition, 3, "c", nullptr); });
    // The old wait has to be disarmed before its callback runs, or the "c" wait set there would be
    // lost. That new wait is first checked on the next update, which is why it is still armed
    // here.
    EXPECT_TRUE(wait.update(0));
    EXPECT_TRUE(wait.IsArmed());
    EXPECT_TRUE(wait.update(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b2", "c3"}));

    StateFunc<int> single;
    single.Set([](const int& n) { return n == 7; }, 7, nullptr);
    EXPECT_TRUE(single.update(0));
}

TEST(StateTimer, FiresOnceWhenTheCountdownReachesZero) {
    struct Case {
        float time;
        float dt;
        int firesOnUpdate;  // 0: never
    };
    // With 0.3 the first update leaves 0.2 and the second goes below zero, so passing zero counts
    // as reaching it. A time of zero or less does not fire at all, not even at once.
    const std::vector<Case> cases = {
        {0.5f, 0.25f, 2},  {0.5f, 0.3f, 2}, {0.5f, 0.5f, 1},
        {0.5f, 0.125f, 4}, {0.0f, 0.1f, 0}, {-1.0f, 0.1f, 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        int firedAt = 0;
        StateTimer timer;
        timer.Set(c.time, [&] { ++calls; });
        // Ten updates run well past the latest expected one, the fourth, so a second firing would
        // show.
        for (int update = 1; update <= 10; ++update) {
            if (timer.update(c.dt)) {
                EXPECT_EQ(firedAt, 0) << "fired twice";
                firedAt = update;
            }
        }
        EXPECT_EQ(firedAt, c.firesOnUpdate) << c.time << " by " << c.dt;
        EXPECT_EQ(calls, c.firesOnUpdate ? 1 : 0) << c.time << " by " << c.dt;
    }
    StateTimer idle;
    EXPECT_FALSE(idle.update(1)) << "idle when made";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
