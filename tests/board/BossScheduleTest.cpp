/*
 * Drives a boss schedule by hand, passing it the previous and current play time plus whether a
 * boss or a warning is present, and checks when it warns and when it lets the boss come. The
 * caller owns the board state: UpdateTiming only reports, and the loop in Play feeds each answer
 * back into the next call. Other cases cover creation from unusable data, which must give no
 * schedule and a single report, and the place where the warning effect is shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Scenes/Game/Blocks/BlockGeneratorBossInfo.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using Zavel::Common::Master::Data::BossMaster;

constexpr float kBaseDist = 6.0f;
constexpr float kDt = 1.0f / 60.0f;

// Returns data that Create accepts, so a test can spoil one field and know that this field caused
// the refusal.
BossMaster Boss(int appear, int reappear) {
    BossMaster boss;
    boss.bossId = "boss01";
    boss.appearSec = appear;
    boss.reappearSec = reappear;
    boss.initSize = 3;
    boss.maxSize = 20;
    boss.bonusSize = 4;
    return boss;
}

struct Event {
    float time;
    bool warning;
    engine::Vec2 entry;
};

// Plays until `until` seconds at 60 steps a second; the first boss stays from its appearance
// until `leaveAt`, later ones stay. The warning effect is held from its creation until the boss
// comes.
std::vector<Event> Play(BlockGeneratorBossInfo& info, float until, float leaveAt) {
    std::vector<Event> events;
    bool onBoard = false;
    bool warningHeld = false;
    float t = 0.0f;
    for (int frame = 1; t < until; ++frame) {
        // Each step must start exactly where the last one ended, so that no due time falls between
        // two steps. The time is computed from the frame number instead of summed, which keeps
        // rounding errors from building up.
        const float p = t;
        t = static_cast<float>(frame) * kDt;
        // The count is still 1 only until the second boss comes, so this lets the first boss go
        // and leaves later ones on the board.
        if (onBoard && t >= leaveAt && info.BossReplenishCount() == 1) {
            onBoard = false;
        }
        const auto result = info.UpdateTiming(p, t, onBoard, warningHeld, kBaseDist);
        // The warning is handled before the appearance because one step can report both; the flag
        // must then end as false.
        if (result.warning) {
            warningHeld = true;
            events.push_back({t, true, info.BossEntryPos()});
        }
        if (result.appear) {
            warningHeld = false;
            onBoard = true;
            events.push_back({t, false, info.BossEntryPos()});
        }
    }
    return events;
}

// The second wait runs from the departure, not from the first appearance: the boss leaves at 50,
// so with a reappear time of 15 the next comes at 65 and is announced at 62.
TEST(BossSchedule, WarnsThreeSecondsAheadThenComes) {
    engine::Random::SeedShared(3);
    auto info = BlockGeneratorBossInfo::Create(Boss(20, 15));
    ASSERT_TRUE(info);
    const auto events = Play(*info, 70.0f, 50.0f);
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::pair<float, bool>> want = {
        {17.0f, true}, {20.0f, false}, {62.0f, true}, {65.0f, false}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        // An event is seen only at a step's end, so it may be one step late; the extra half step
        // absorbs rounding.
        EXPECT_NEAR(events[i].time, want[i].first, kDt * 1.5f) << i;
        EXPECT_EQ(events[i].warning, want[i].second) << i;
    }
    // The first boss comes from straight above, the next from a random direction.
    EXPECT_NEAR(events[0].entry.x, 0.0f, 1e-6f);
    EXPECT_NEAR(events[0].entry.y, kBaseDist, 1e-6f);
    EXPECT_EQ(events[1].entry, events[0].entry);
    const engine::Vec2 second = events[2].entry;
    EXPECT_NEAR(std::sqrt(second.x * second.x + second.y * second.y), kBaseDist, 1e-4f);
    EXPECT_EQ(info->BossReplenishCount(), 2);
}

TEST(BossSchedule, AJumpPastTheWholeWaitWarnsAndComesInOneStep) {
    auto info = BlockGeneratorBossInfo::Create(Boss(20, 15));
    // The step from 0 to 30 crosses both the warning at 17 and the appearance at 20.
    const auto result = info->UpdateTiming(0.0f, 30.0f, false, false, kBaseDist);
    EXPECT_TRUE(result.warning);
    EXPECT_TRUE(result.appear);
    // A clock that did not move changes nothing.
    const auto still = info->UpdateTiming(30.0f, 30.0f, false, false, kBaseDist);
    EXPECT_FALSE(still.warning || still.appear);
}

// A reappear time of 2 is shorter than the three second lead. The boss leaves at 40 and is due at
// 42, so the warning time of 39 has already passed and the next step must warn without bringing
// the boss.
TEST(BossSchedule, AShortWaitWarnsAsSoonAsTheBossLeaves) {
    auto info = BlockGeneratorBossInfo::Create(Boss(20, 2));
    info->UpdateTiming(0.0f, 20.0f, false, false, kBaseDist);
    info->UpdateTiming(20.0f, 40.0f, true, false, kBaseDist);
    const auto result = info->UpdateTiming(40.0f, 40.0f + kDt, false, false, kBaseDist);
    EXPECT_TRUE(result.warning);
    EXPECT_FALSE(result.appear);
}

TEST(BossSchedule, DisabledNeverWarnsAgain) {
    auto info = BlockGeneratorBossInfo::Create(Boss(20, 15));
    info->IsBossEnable(false);
    EXPECT_TRUE(Play(*info, 100.0f, 0.0f).empty());
}

TEST(BossSchedule, AnUnusableFirstChallengeBossMeansNoBossesAndOneReport) {
    std::vector<std::string> reports;
    Zavel::Common::Error::ServerLog::Reset();
    // The sender holds a reference to the local vector, so it has to be removed before the test
    // returns.
    Zavel::Common::Error::ServerLog::SetSender(
        [&](const Zavel::Common::Error::ServerLog::Request& r) { reports.push_back(r.message); });
    struct Row {
        std::string what;
        std::optional<BossMaster> boss;
    };
    auto with = [](auto change) {
        BossMaster boss = Boss(20, 15);
        change(boss);
        return std::optional<BossMaster>(boss);
    };
    const std::vector<Row> rows = {
        {"none", std::nullopt},
        {"initSize 0", with([](BossMaster& b) { b.initSize = 0; })},
        {"maxSize 0", with([](BossMaster& b) { b.maxSize = 0; })},
        {"bonus -1", with([](BossMaster& b) { b.bonusSize = -1; })},
        {"appear -1", with([](BossMaster& b) { b.appearSec = -1; })},
        {"reappear -1", with([](BossMaster& b) { b.reappearSec = -1; })},
    };
    for (const auto& row : rows) {
        reports.clear();
        // Create is called twice with the same bad data, yet only one report may arrive. The log
        // is not reset between rows, so a fault in one row must not silence the report of the
        // next.
        EXPECT_FALSE(BlockGeneratorBossInfo::Create(row.boss)) << row.what;
        EXPECT_FALSE(BlockGeneratorBossInfo::Create(row.boss)) << row.what;
        EXPECT_EQ(reports.size(), 1u) << row.what;
    }
    reports.clear();
    // Zero is a legal bonus, unlike a zero initial or maximum size.
    EXPECT_TRUE(BlockGeneratorBossInfo::Create(with([](BossMaster& b) { b.bonusSize = 0; })));
    EXPECT_TRUE(reports.empty());
    Zavel::Common::Error::ServerLog::SetSender(nullptr);
    Zavel::Common::Error::ServerLog::Reset();
}

// The vertical limits differ: an entry from above shows its warning at 4.5, one from below at
// -3.5. The second argument, 2, is the half width that limits x.
TEST(BossSchedule, WarningPositions) {
    struct Row {
        engine::Vec2 entry;
        engine::Vec2 warning;
    };
    const std::vector<Row> rows = {
        {{0.0f, -6.0f}, {0.0f, -3.5f}},
        {{0.0f, 6.0f}, {0.0f, 4.5f}},
        {{60.0f, 0.0f}, {2.0f, 0.0f}},  // clamped to the camera's half width
        {{0.0f, 0.0f}, {0.0f, 4.5f}},   // no direction: from straight above
    };
    for (const auto& row : rows) {
        const auto pos = BlockGeneratorBossInfo::CalcEntryEffectPos(row.entry, 2.0f);
        EXPECT_NEAR(pos.x, row.warning.x, 1e-5f) << row.entry.x << "," << row.entry.y;
        EXPECT_NEAR(pos.y, row.warning.y, 1e-5f) << row.entry.x << "," << row.entry.y;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
