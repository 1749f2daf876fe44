// The gain preview of a growable value: the level and gauge that experience would reach, cut at
// the value's limit, and nothing for a value at its limit or maximum.
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/DeckEdit/ExpGainDataFactory.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

using Row = ExpGainDataFactory::GrowthDefineData;
using LevelData = Zavel::Common::Network::Http::Protocol::Data::LevelData;

// startExp is the total experience at which the level begins and need is the amount from there to
// the next level, so in an unbroken table startExp + need equals the next row's startExp.
Row MakeRow(int level, std::int64_t startExp, std::int64_t need) {
    Row row;
    row.growthId = "g";
    row.level = level;
    row.startExp = startExp;
    row.needExpToNext = need;
    return row;
}

TEST(ExpGainPreviewTest, TheLevelAndGaugeAGainReaches) {
    // Levels from 0, 100, 250 and 450; limit 4 of 50.
    const std::vector<Row> rows = {MakeRow(1, 0, 100), MakeRow(2, 100, 150), MakeRow(3, 250, 200),
                                   MakeRow(4, 450, 250)};
    // The last row the maximum one.
    const std::vector<Row> toMax = {MakeRow(1, 0, 100), MakeRow(2, 100, Row::maxLevelExpToNext)};
    // The level holds current, limit and maximum, and exp is a total, not progress within the
    // level. Two levels up: 30 + 240 = 270 lies 20 into level 3, which needs 200, so 10 %. Cut: 30
    // + 500 passes 450, where level 4 starts, so only 420 counts. Locked: 120 is 20 into the 150
    // of level 2, and 13.3 shows as 13.
    const struct {
        const char* name;
        LevelData level;
        std::int64_t exp;
        std::int64_t gain;
        // A reference, so the tables above must outlive the cases.
        const std::vector<Row>& rows;
        int resultLevel;
        int resultPercent;
        std::int64_t gainExp;
    } cases[] = {
        {"within the level", {1, 4, 50}, 30, 50, rows, 1, 80, 50},
        {"two levels up", {1, 4, 50}, 30, 240, rows, 3, 10, 240},
        {"cut at the limit's start", {1, 4, 50}, 30, 500, rows, 4, 0, 420},
        {"exactly the limit's start is not cut", {1, 4, 50}, 30, 420, rows, 4, 0, 420},
        {"ending on a row's start shows 0 %", {1, 4, 50}, 30, 70, rows, 2, 0, 70},
        {"a gain of 0", {1, 4, 50}, 30, 0, rows, 1, 30, 0},
        {"locked at the limit", {2, 2, 50}, 120, 100, rows, 2, 13, 0},
        {"at the maximum", {2, 2, 2}, 150, 100, toMax, 2, 100, 0},
        {"past the last row, on a maximum row", {1, 5, 5}, 30, 900, toMax, 2, 100, 900},
        {"past the last row, on another row", {1, 9, 50}, 30, 900, rows, 4, 0, 900},
        {"a gain past 2^31 is cut, not wrapped", {1, 4, 50}, 30, 5'000'000'000, rows, 4, 0, 420},
    };
    for (const auto& c : cases) {
        const ExpGainData gain = ExpGainDataFactory::CreateExpGainData(
            Scenes::Common::Icon::LevelDataState(c.level), c.exp, c.gain, c.rows);
        EXPECT_EQ(gain.ResultExpGaugeData.Level, c.resultLevel) << c.name;
        EXPECT_EQ(gain.ResultExpGaugeData.ProgressPercentage(), c.resultPercent) << c.name;
        EXPECT_EQ(gain.GainExp, c.gainExp) << c.name;
        EXPECT_EQ(gain.StartExpGaugeData.Level, c.level.current) << c.name;
        // A gain refused at the limit or maximum counts as unchanged, just like a gain of 0.
        EXPECT_EQ(gain.IsNotExpChanged(), c.gainExp == 0) << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
