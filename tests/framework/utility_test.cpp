/*
 * Checks the shared helpers by their visible results: the load counter with its finish action and
 * awaitable, the group locks, the two shuffles, string splitting and counting, and the curve and
 * min/max functions. Most tests call the helpers directly, while the awaitable needs a harness and
 * a host component to run its task frame by frame. The locks are shared by the whole process, so
 * that test frees them all before and after its work.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Extensions/CollectionExtensions.h"
#include "Common/Extensions/StringExtensions.h"
#include "Common/Utility/LoadChecker.h"
#include "Common/Utility/MathfUtility.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

using namespace Zavel::Common;

TEST(LoadChecker, CountsAndFiresOnlyWhenTheCountDropsFromOneToZero) {
    Utility::LoadChecker checker;
    int fired = 0;
    checker.SetOnAllFinish([&] { ++fired; });
    EXPECT_TRUE(checker.IsFinish()) << "nothing started";
    checker.LoadStart();
    checker.LoadStart();
    checker.LoadFinish();
    EXPECT_FALSE(checker.IsFinish());
    checker.LoadFinish();
    EXPECT_EQ(fired, 1);
    checker.LoadFinish();  // below zero: no action, still finished
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(checker.IsFinish());
    checker.LoadStart();
    checker.LoadFinish();  // back to -1, never through 1 → 0
    EXPECT_EQ(fired, 1);
}

TEST(LoadChecker, AnActionSetAfterTheEndWaitsForTheNextDrop) {
    Utility::LoadChecker checker;
    checker.LoadStart();
    checker.LoadFinish();
    int fired = 0;
    checker.SetOnAllFinish([&] { ++fired; });
    EXPECT_EQ(fired, 0);
    checker.LoadStart();
    checker.LoadFinish();
    EXPECT_EQ(fired, 1) << "a reused checker fires again";
}

namespace {
// Holds both arguments by reference across the wait, so the checker and the flag must outlive the
// task.
engine::Task WaitForAll(const Utility::LoadChecker& checker, bool& done) {
    co_await checker.AllLoadWait();
    done = true;
}
}  // namespace

TEST(LoadChecker, AllLoadWaitResumesOnceNoLoadIsPending) {
    engine::testing::Harness h;
    struct Host : engine::Component {};
    auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    Utility::LoadChecker idle, busy;
    bool idleDone = false, busyDone = false;
    busy.LoadStart();
    busy.LoadStart();
    host->StartTask(WaitForAll(idle, idleDone));
    host->StartTask(WaitForAll(busy, busyDone));
    h.StepFrames(1);
    EXPECT_TRUE(idleDone) << "no load was started";
    busy.LoadFinish();
    h.StepFrames(3);
    EXPECT_FALSE(busyDone) << "one load is still pending";
    busy.LoadFinish();
    h.StepFrames(1);
    EXPECT_TRUE(busyDone);
}

TEST(ExclusiveControl, ALockIsRefusedWhileHeldAndFreedByReleaseAll) {
    using M = ExclusiveControl::ExclusiveControlManager;
    // Starts from a known state, since a lock left held elsewhere would make the first GetLock
    // fail.
    M::ReleaseAllLock();
    EXPECT_TRUE(M::GetLock(M::ControlGroup::DetailPopup));
    EXPECT_FALSE(M::GetLock(M::ControlGroup::DetailPopup));
    M::ReleaseAllLock();
    EXPECT_TRUE(M::GetLock(M::ControlGroup::DetailPopup));
    M::ReleaseLock(M::ControlGroup::DetailPopup);
    M::ReleaseLock(M::ControlGroup::DetailPopup);  // freeing a free lock does nothing
    EXPECT_TRUE(M::GetLock(M::ControlGroup::DetailPopup));
    M::ReleaseAllLock();
}

// How many numbers a shuffle drew from the shared generator, found by replaying the seed.
int DrawsMadeBy(const std::function<void()>& shuffle) {
    // The shuffle and the replay start from the same seed. The shared generator's next number
    // after the shuffle marks where it stopped, and the replay advances one draw at a time until
    // it would give that number.
    engine::Random::SeedShared(42);
    shuffle();
    std::uint32_t next = engine::Random::Shared().NextUInt32();
    engine::Random replay(42);
    for (int draws = 0; draws < 100; ++draws) {
        // Probing a copy leaves the replay's own position alone; reading from the replay itself
        // would use up a draw at every comparison.
        engine::Random probe = replay;
        if (probe.NextUInt32() == next) {
            return draws;
        }
        replay.Range(0, 1000);
    }
    // No match within draws 0 to 99, so the shuffle did not draw as the replay does.
    return -1;
}

TEST(Shuffle, ArraysDrawOneLessThanTheirLengthAndListsTheirLength) {
    struct Case {
        int n;
        int arrayDraws;
        int listDraws;
    };
    // Lengths 0 and 1 draw nothing in either form. From 2 on the counts part: 5 elements take 4
    // draws as an array and 5 as a list.
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 2}, Case{5, 4, 5}}) {
        SCOPED_TRACE(c.n);
        std::vector<int> values(c.n);
        EXPECT_EQ(DrawsMadeBy([&] { Extensions::ShuffleArray(std::span<int>(values)); }),
                  c.arrayDraws);
        EXPECT_EQ(DrawsMadeBy([&] { Extensions::Shuffle(values); }), c.listDraws);
    }
}

TEST(Shuffle, KeepsTheElements) {
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    Extensions::Shuffle(values);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(StringExtensions, SplitKeepsEmptyPartsAndCountOfDoesNotOverlap) {
    EXPECT_EQ(Extensions::Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Extensions::Split("a--b", "--"), (std::vector<std::string>{"a", "b"}));
    // Matches start at 0 and 2; counting overlaps would give 3.
    EXPECT_EQ(Extensions::CountOf("aaaa", "aa"), 2);
    EXPECT_EQ(Extensions::CountOf("abcabc", "c"), 2);
    EXPECT_EQ(Extensions::CountOf("abc", ""), 0);
}

TEST(MathfUtility, CurveEndsAndMinMax) {
    EXPECT_FLOAT_EQ(Utility::MathfUtility::B_SplineCurveX(0, 10, 20, 0), 0);
    EXPECT_FLOAT_EQ(Utility::MathfUtility::B_SplineCurveX(0, 10, 20, 1), 20);
    // Halfway along, the middle point weighs 0.5 and the ends 0.25 each, so 20 * 0.5 gives 10.
    EXPECT_FLOAT_EQ(Utility::MathfUtility::B_SplineCurveX(0, 20, 0, 0.5f), 10);
    // The extremes of the 64-bit range would lose their order if the comparison went through a
    // subtraction.
    EXPECT_EQ(Utility::MathfUtility::Max(INT64_MIN, INT64_MAX), INT64_MAX);
    EXPECT_EQ(Utility::MathfUtility::Min(INT64_MIN, INT64_MAX), INT64_MIN);
}
