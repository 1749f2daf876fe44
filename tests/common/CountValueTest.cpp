/*
 * Checks the rolling counter that moves a displayed number toward a target, first as a plain value
 * type and then inside a scene component. Setting a value changes the target; the display follows
 * in later updates, which return true while they move it. The size of a move depends on the
 * remaining gap and the factor, not on the elapsed time, which is why the tests pass 0.5, 1/60 and
 * 0 freely. The typed tests run in 32 and 64 bits, and the last one covers gaps that need the
 * wider type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/CountValue.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

using namespace Zavel::Common::UIComponents::UIDigitFixNumber;

namespace {

template <class T>
class CountValueTest : public ::testing::Test {};
using Widths = ::testing::Types<std::int32_t, std::int64_t>;
TYPED_TEST_SUITE(CountValueTest, Widths);

}  // namespace

TYPED_TEST(CountValueTest, RollsStepByStepToTheTarget) {
    using T = TypeParam;
    const struct {
        const char* name;
        T factor, from, to;
        std::vector<T> first;  // displayed values after the first updates
        // A 0 here skips the count. For 0 to 250 it is 110: 14 moves of 11 reach 154, then 96
        // moves of 1 close the gap.
        int updates;           // until the target is shown
    } kCases[] = {
        {"up by ones", 1, 0, 5, {1, 2, 3, 4, 5}, 5},
        {"elevens then ones", 1, 0, 250, {11, 22}, 110},
        {"a four-digit step", 1, 0, 12345, {1111}, 0},
        {"down clamps to the target", 1, 12345, 0, {0}, 1},
        {"down overshoots then counts up", 5, 10, 7, {5, 7}, 2},
        {"factor 0 moves as 1", 0, 0, 3, {1, 2, 3}, 3},
        {"negative factor moves as 1", -4, 3, 0, {0}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both start arguments get the same number, so the gap opens with SetValue alone.
        CountValue<T> count(c.factor, c.from, c.from);
        count.SetValue(c.to);
        for (T expected : c.first) {
            EXPECT_TRUE(count.UpdateValue(0.5f));
            EXPECT_EQ(count.DispValue(), expected);
        }
        if (c.updates == 0) {
            continue;
        }
        // A fresh counter, so that the moves made above are not missing from the count below.
        count = CountValue<T>(c.factor, c.from, c.from);
        count.SetValue(c.to);
        int updates = 0;
        // The cap ends the loop if the display never settles, for instance by swinging around the
        // target.
        while (count.UpdateValue(1.0f / 60) && updates <= 1000) {
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(count.DispValue(), c.to);
        EXPECT_FALSE(count.UpdateValue(1.0f / 60));
    }
}

TYPED_TEST(CountValueTest, ElevensRunWhileTheGapIsThreeDigits) {
    CountValue<TypeParam> count;
    count.SetValue(250);
    for (int i = 0; i < 14; ++i) {
        count.UpdateValue(0);
    }
    // 14 moves of 11 leave a gap of 96; with two digits left, the next move is 1.
    EXPECT_EQ(count.DispValue(), 154);
    count.UpdateValue(0);
    EXPECT_EQ(count.DispValue(), 155);
}

TYPED_TEST(CountValueTest, ForcedSetShowsAtOnceUnlessOverwritten) {
    CountValue<TypeParam> count;
    count.SetValue(9, true);
    EXPECT_TRUE(count.UpdateValue(0));
    EXPECT_EQ(count.DispValue(), 9);
    EXPECT_FALSE(count.UpdateValue(0));

    count.SetValue(0, true);
    count.UpdateValue(0);
    count.SetValue(9, true);
    // The target becomes 12 and the force is dropped, so the display leaves 0 by a single step.
    count.SetValue(12, false);
    EXPECT_TRUE(count.UpdateValue(0));
    EXPECT_EQ(count.DispValue(), 1) << "the unforced set cancels the forced one";
}

TYPED_TEST(CountValueTest, SumsWrapInTheWidth) {
    using T = TypeParam;
    engine::testing::Harness h;
    auto* number = engine::SceneObject::Create("Counter")->AddComponent<CountNumber<T>>();
    number->SetValue(9);
    number->AddValue(3);
    EXPECT_EQ(number->GetValue(), 12);
    EXPECT_EQ(number->GetDispValue(), 0);

    number->SetValue(std::numeric_limits<T>::max(), true);
    number->UpdateProc(0);
    // The sum must wrap instead of overflowing: in 32 bits, 2147483647 + 1 gives -2147483648.
    number->AddValue(1);
    EXPECT_EQ(number->GetValue(), std::numeric_limits<T>::min());
    EXPECT_TRUE(number->UpdateProc(0)) << "counts down toward the wrapped target";
}

// A 64-bit gap of 10^12 needs a step wider than 32 bits; a 32-bit step would wrap and push
// the display away from the target.
TEST(CountValueLong, HugeGapsReachTheirTargetWithoutPassingIt) {
    for (std::int64_t target : {std::int64_t{1'000'000'000'000}, std::int64_t{-1'000'000'000'000},
                                std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(target);
        CountValueLong count;
        count.SetValue(target);
        std::int64_t previous = 0;
        int updates = 0;
        // The cap is generous: a gap loses a digit in under a hundred moves (999 takes 82
        // elevens), and a 64-bit gap has at most 19 digits.
        while (count.UpdateValue(0) && updates < 10'000) {
            ++updates;
            // A negative target is checked by its end value alone, since a downward move may pass
            // the target, as in the 10 to 7 case above.
            if (target > 0) {
                EXPECT_GT(count.DispValue(), previous);
                EXPECT_LE(count.DispValue(), target);
            }
            previous = count.DispValue();
        }
        EXPECT_EQ(count.DispValue(), target);
        EXPECT_LT(updates, 10'000);
    }
    // The step is a row of ones, one digit shorter than the gap: 250 gives 11, and these 13 digits
    // give twelve ones.
    EXPECT_EQ(CountValueLong::Step(1'000'000'000'000), 111'111'111'111);
}
