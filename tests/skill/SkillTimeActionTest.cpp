/*
 * Runs a skill's timed sequence from its start wait through fade-in, main time and fade-out, and
 * checks when the end callback comes. The constructor starts the manager, and Frames then advances
 * it together with the test's own clock, so that callback times can be compared with the expected
 * waits. Tests of long steps call UpdateTime or ForceEnd directly, which leaves that clock alone.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/Skill/SkillTimeAction/SkillTimeActionManager.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill::SkillTimeAction {
namespace {

using EState = SkillTimeActionManager::EState;

class SkillTimeActionTest : public SkillActionFixture {
protected:
    explicit SkillTimeActionTest(float mainTime = 5.0f) {
        manager.Init(*this, mainTime);
        // Set before Reset, which keeps it: the tests still see it called.
        manager.SetEndMainCallback([this](SkillActionPlay&) {
            ++callbacks;
            calledAt = clock;
        });
        manager.Reset();
        manager.StartSkillTimeAction();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so calledAt includes the frame in which the callback fires.
            clock += dt;
            manager.UpdateTime(*this, dt);
        }
    }
    void Until(EState state) {
        // The bound, about 167 s of frames, turns a state that is never reached into a failure
        // instead of a hang.
        for (int i = 0; i < 10000 && manager.State() != state; ++i) {
            Frames(1);
        }
        ASSERT_EQ(manager.State(), state);
    }

    SkillTimeActionManager manager;
    float clock = 0.0f;
    float calledAt = -1.0f;
    int callbacks = 0;
};

TEST_F(SkillTimeActionTest, FiveSecondsRunAboutEightAndAQuarterBeforeTheCallback) {
    float endAt = -1.0f;
    for (int frame = 0; frame < 1000 && endAt < 0.0f; ++frame) {
        Frames(1);
        if (manager.IsEndTimeAction()) {
            endAt = clock;
        }
    }
    EXPECT_EQ(callbacks, 1);
    // 2.0 + 0.9 + 5 + 0.35 s, a frame for each begin state and at most one more per wait for
    // its summed frame times.
    EXPECT_GE(calledAt, 8.25f);
    EXPECT_LE(calledAt, 8.25f + 8.0f / 60.0f);
    EXPECT_GE(endAt - calledAt, 0.35f - 1e-4f);
    EXPECT_LE(endAt - calledAt, 0.35f + 2.0f / 60.0f);
    EXPECT_EQ(manager.State(), EState::Invalid);
    EXPECT_EQ(effects, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(timeAction, (std::vector<bool>{true, false}));
    Frames(600);
    EXPECT_EQ(callbacks, 1) << "it never restarts by itself";
}

TEST_F(SkillTimeActionTest, ALongFrameEndsTheStartButTheFadeInComesAtTheNextCall) {
    manager.UpdateTime(*this, 3.0f);
    EXPECT_EQ(manager.State(), EState::FadeInBegin);
    EXPECT_TRUE(effects.empty());
    manager.UpdateTime(*this, 0.0f);
    EXPECT_EQ(effects[0], 1);
    EXPECT_EQ(manager.State(), EState::FadeIn);
    // Carried over, the extra second would make 1.5 s and pass the 0.9 s fade-in; 0.5 s alone does
    // not.
    manager.UpdateTime(*this, 0.5f);
    EXPECT_EQ(manager.State(), EState::FadeIn) << "the 1 s over the start wait is not carried";
}

TEST_F(SkillTimeActionTest, PauseStopsTheMainCountAndKeepsTheHudHidden) {
    Until(EState::Main);
    manager.SetPause(true);
    // Ten seconds, twice the main time, so an unpaused count would have run out.
    Frames(600);
    EXPECT_EQ(manager.State(), EState::Main);
    EXPECT_EQ(timeAction, std::vector<bool>{true});
    manager.SetPause(false);
    Frames(5 * 60 + 2);
    EXPECT_NE(manager.State(), EState::Main);
}

TEST_F(SkillTimeActionTest, AForcedEndIsOneLongStepThatLaterFramesFinish) {
    Until(EState::Main);
    manager.ForceEnd(*this);
    EXPECT_EQ(manager.State(), EState::FadeOutBegin);
    EXPECT_FALSE(manager.IsEndTimeAction());
    EXPECT_EQ(callbacks, 0);
    // One call does not run the sequence to its end, so the remaining states need further calls.
    for (int i = 0; i < 6; ++i) {
        manager.ForceEnd(*this);
    }
    EXPECT_TRUE(manager.IsEndTimeAction());
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill::SkillTimeAction
