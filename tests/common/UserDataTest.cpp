/*
 * Checks how user data merges partial updates and how stamina grows with time. Update takes
 * optional values, where an empty one leaves the stored value alone, while the introduction
 * progress is replaced on each call. Stamina has no timer: reading it or its remaining time takes
 * the time elapsed on the engine clock off the countdown and credits what is due. A manual clock
 * lets the tests move that time by exact amounts.
 */
#include "Common/User/Data/UserData.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

#include "engine/core/clock.h"

namespace Zavel::Common::User::Data {
namespace {

using Progress = UserData::IntroductionProgress;
using Network::Http::Protocol::Data::UserValuesType;

class UserDataTest : public testing::Test {
protected:
    // UserData reads the time through the global clock, so this must happen before a test makes
    // its first update.
    void SetUp() override { engine::Clock::SetCurrent(&clock); }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    struct Values {
        std::optional<std::int32_t> userNo{};
        std::optional<std::string> customerId{};
        std::optional<std::string> nickName{};
        std::optional<std::int64_t> freeCoin{};
        std::optional<std::int32_t> stamina{};
        std::optional<std::int32_t> staminaMax{};
        std::optional<std::int64_t> remaining{};
        std::optional<std::int64_t> interval{};
        std::optional<UserData::UserValues> userValues{};
        // Not optional: an Apply that leaves it out sets the progress back to initialized.
        Progress progress = Progress::initialized;
    };
    static void Apply(UserData& data, const Values& v) {
        // The position decides the meaning here. The empty braces are values these tests don't
        // set, and a new parameter of Update has to be matched in the same place.
        data.Update(v.userNo, v.customerId, v.nickName, {}, {}, {}, {}, v.freeCoin, {}, {}, {}, {},
                    v.stamina, v.staminaMax, v.remaining, v.interval, v.userValues, v.progress);
    }

    engine::ManualClock clock;
};

struct StaminaCase {
    const char* name;
    std::int32_t stamina;
    std::int32_t max;
    // Countdown and interval are in milliseconds, while elapsedSeconds is in seconds.
    std::int64_t remaining;
    std::int64_t interval;
    double elapsedSeconds;
    std::int32_t expectedStamina;
    std::int64_t expectedRemaining;
};

void PrintTo(const StaminaCase& c, std::ostream* os) {
    *os << c.name;
}

class StaminaRegeneration : public UserDataTest, public testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaRegeneration, CreditsElapsedRealTime) {
    const StaminaCase& c = GetParam();
    UserData data;
    Apply(data, {.stamina = c.stamina,
                 .staminaMax = c.max,
                 .remaining = c.remaining,
                 .interval = c.interval});
    clock.Advance(c.elapsedSeconds);
    // The first read does the crediting; the second call then reports the countdown that is left.
    EXPECT_EQ(data.Stamina(), c.expectedStamina);
    EXPECT_EQ(data.StaminaRemainingTime(), c.expectedRemaining);
}

// Elapsed time is taken off the countdown; while that is zero or less and stamina is below the
// maximum, one point is added along with one interval. StopsAtTheMaximum: 1,000 - 150,000 =
// -149,000, then -89,000 at 4 and -29,000 at 5, where it stops. StopsOnceTimeIsLeft: -99,000, then
// -39,000 at 2 and 21,000 at 3. At or above the maximum the countdown simply goes on below zero,
// and an interval of 0 credits nothing instead of looping for ever. Less than a millisecond
// doesn't count yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaminaRegeneration,
    testing::Values(StaminaCase{"StopsAtTheMaximum", 3, 5, 1'000, 60'000, 150, 5, -29'000},
                    StaminaCase{"StopsOnceTimeIsLeft", 1, 5, 1'000, 60'000, 100, 3, 21'000},
                    StaminaCase{"NoTimePassed", 1, 5, 1'000, 60'000, 0, 1, 1'000},
                    StaminaCase{"FullKeepsFalling", 5, 5, 1'000, 60'000, 10, 5, -9'000},
                    StaminaCase{"AboveMaximumStays", 7, 5, 1'000, 60'000, 10, 7, -9'000},
                    StaminaCase{"ZeroIntervalStopsRegeneration", 1, 5, 1'000, 0, 10, 1, -9'000},
                    StaminaCase{"ExactlyZeroLeftCredits", 1, 5, 1'000, 60'000, 1, 2, 60'000},
                    StaminaCase{"FractionOfAMillisecondWaits", 1, 5, 1'000, 60'000, 0.0004, 1,
                                1'000}),
    [](const testing::TestParamInfo<StaminaCase>& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, ReadingEveryFrameCreditsAsMuchAsOneRead) {
    UserData everyFrame;
    UserData once;
    for (UserData* data : {&everyFrame, &once}) {
        Apply(*data, {.stamina = 0, .staminaMax = 100, .remaining = 1'000, .interval = 60'000});
    }
    // A frame lasts 16.67 ms. If each read dropped the part below a millisecond, 36,000 frames
    // would lose about 24 seconds.
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {  // ten minutes at 60 frames per second
        clock.Advance(1.0 / 60.0);
        // Called for its effect of crediting the time; the value isn't needed.
        everyFrame.Stamina();
    }
    EXPECT_EQ(everyFrame.Stamina(), once.Stamina());
    EXPECT_EQ(everyFrame.StaminaRemainingTime(), once.StaminaRemainingTime());
    EXPECT_EQ(once.Stamina(), 10);
    // 1,000 - 600,000 + 10 × 60,000 = 1,000. The tolerance of 1 allows for rounding in the sum of
    // many sixtieths.
    EXPECT_NEAR(static_cast<double>(once.StaminaRemainingTime()), 1'000 + 60'000 * 10 - 600'000, 1);
}

TEST_F(UserDataTest, SecondReadAtTheSameTimeChangesNothing) {
    UserData data;
    Apply(data, {.stamina = 1, .staminaMax = 5, .remaining = 1'000, .interval = 60'000});
    clock.Advance(0.5);
    EXPECT_EQ(data.StaminaRemainingTime(), 500);
    // The time that the first read took into account must not be taken off again.
    EXPECT_EQ(data.StaminaRemainingTime(), 500);
    clock.Advance(0.5);
    // The countdown reaches exactly 0, which credits a point and starts a full interval.
    EXPECT_EQ(data.StaminaRemainingTime(), 60'000);
    EXPECT_EQ(data.Stamina(), 2);
}

TEST_F(UserDataTest, HeartWithoutRemainingTimeKeepsTheCountdown) {
    UserData data;
    Apply(data, {.stamina = 1, .staminaMax = 5, .remaining = 10'000, .interval = 60'000});
    clock.Advance(4);
    // Brings stamina but no remaining time, so the countdown runs on from 10,000: two stretches of
    // 4 seconds leave 2,000.
    Apply(data, {.stamina = 2});
    clock.Advance(4);
    EXPECT_EQ(data.StaminaRemainingTime(), 2'000);
    EXPECT_EQ(data.Stamina(), 2);
    Apply(data, {.remaining = 30'000});  // a new countdown starts from now
    clock.Advance(1);
    EXPECT_EQ(data.StaminaRemainingTime(), 29'000);
}

TEST_F(UserDataTest, LoweredStaminaGetsTheWholeBacklog) {
    UserData data;
    Apply(data, {.stamina = 5, .staminaMax = 5, .remaining = 1'000, .interval = 60'000});
    clock.Advance(181);
    // While stamina is full the countdown keeps falling, here to 1,000 - 181,000 = -180,000, and
    // that backlog is kept.
    EXPECT_EQ(data.Stamina(), 5);
    Apply(data, {.stamina = 0});
    clock.Advance(0.001);
    // One more millisecond makes it -180,001. Four intervals bring it to 59,999, the first value
    // above zero, so four points are credited at once.
    EXPECT_EQ(data.Stamina(), 4);
    EXPECT_EQ(data.StaminaRemainingTime(), 1'000 - 181'001 + 4 * 60'000);
}

TEST_F(UserDataTest, AbsentValuesKeepWhatWasThere) {
    UserData data;
    Apply(data, {.userNo = 7,
                 .customerId = "c1",
                 .nickName = "n1",
                 .freeCoin = 10,
                 .progress = Progress::completed});
    // Progress is passed again because leaving it out would reset it; all other values are absent.
    Apply(data, {.progress = Progress::completed});
    EXPECT_EQ(data.UserNo(), 7);
    EXPECT_EQ(data.CustomerId(), "c1");
    EXPECT_EQ(data.NickName(), "n1");
    EXPECT_EQ(data.FreeFuboCoin(), 10);
    // An empty string is a present value and replaces "c1".
    Apply(data, {.customerId = "", .progress = Progress::completed});
    EXPECT_EQ(data.CustomerId(), "");
}

TEST_F(UserDataTest, ProgressIsAlwaysTaken) {
    struct Case {
        Progress progress;
        bool downloaded;
    };
    // One object goes through all the steps, and the last one takes it from completed back to
    // initialized, so the downloaded state must follow the current progress and not stick.
    UserData data;
    for (const Case& c :
         {Case{Progress::download_started, false}, Case{Progress::download_finished, true},
          Case{Progress::completed, true}, Case{Progress::initialized, false}}) {
        Apply(data, {.progress = c.progress});
        EXPECT_EQ(data.CurrentIntroductionProgress(), c.progress);
        EXPECT_EQ(data.IsInitializeDownloaded(), c.downloaded);
    }
}

TEST_F(UserDataTest, TutorialListsComeOnlyWithTheirKeys) {
    UserData data;
    EXPECT_FALSE(data.TutorialAdvicedBitFlags());
    UserData::UserValues values;
    values.Set(UserValuesType::TutorialSituation, {3, 4});
    Apply(data, {.userValues = values});
    // An update with user values but without the Tutorial key leaves that list unset, not empty.
    EXPECT_FALSE(data.TutorialAdvicedBitFlags());
    EXPECT_EQ(data.TutorialSituationBitFlags(), (std::vector<std::int64_t>{3, 4}));
    // Drops the earlier key, so the next update carries Tutorial alone.
    values = {};
    values.Set(UserValuesType::Tutorial, {});
    Apply(data, {.userValues = values});
    // A present but empty list differs from none at all, and the situation list from the first
    // update stays.
    EXPECT_EQ(data.TutorialAdvicedBitFlags(), std::vector<std::int64_t>{});
    EXPECT_EQ(data.TutorialSituationBitFlags(), (std::vector<std::int64_t>{3, 4}));
}

TEST_F(UserDataTest, Totals) {
    UserData data;
    // Calls Update directly because Values has no field for three of these amounts: 1 and 2 are
    // added up as coin, 30 and 40 as gem.
    data.Update({}, {}, {}, {}, {}, {}, {}, 1, 2, 30, 40, {}, {}, {}, {}, {}, {},
                Progress::initialized);
    EXPECT_EQ(data.GetTotalFuboCoin(), 3);
    EXPECT_EQ(data.GetTotalFuboGem(), 70);
}

}  // namespace
}  // namespace Zavel::Common::User::Data
