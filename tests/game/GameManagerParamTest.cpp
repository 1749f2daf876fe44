/*
 * Checks the lookups of the manager's tuning on values parsed from JSON text, without a scene.
 * Read parses and then runs Init, so the tests see the tables as a play would after that step.
 * Each table is probed just below, at and far past its thresholds, and once while empty.
 */
#include <gtest/gtest.h>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/GameManagerParam.h"

namespace Zavel::Scenes::Game {
namespace {

GameManagerParam Read(const char* json) {
    auto param = Zavel::Common::Json::JsonConverter::FromJson<GameManagerParam>(json);
    EXPECT_TRUE(param.has_value()) << json;
    param->Init();
    return *param;
}

// Each table is short enough to work out by hand, and its steps differ so that a wrong index shows
// in the result.
const char* kTuning = R"({
    "guideWait": 3.5, "continuePercent": 70, "comboMax": 50,
    "comboLimitTime": [3, 1, 1],
    "explosionCounts": [5, 10, 20],
    "multiBonusBlockEnable": true,
    "multiBonusBlockInfos": [{"score": 1000, "size": [2, 3], "num": 1},
                             {"score": 5000, "size": [3, 5], "num": 2}]})";

TEST(GameManagerParamTest, ComboTimesAreRunningSumsHeldAtTheLastEntry) {
    const GameManagerParam param = Read(kTuning);
    struct Row {
        int combo;
        int seconds;
    };
    // The times 3, 1, 1 add up to 3, 4, 5, so combo 2 reads 5 and combos 3 and 99, past the
    // table's end, read 5 too.
    for (const Row row : {Row{0, 3}, Row{1, 4}, Row{2, 5}, Row{3, 5}, Row{99, 5}}) {
        EXPECT_EQ(param.GetComboLimitTime(row.combo), row.seconds) << row.combo;
    }
    EXPECT_EQ(param.ComboMax(), 50);
    EXPECT_FLOAT_EQ(param.GuideWait(), 3.5f);
    EXPECT_EQ(param.ContinuePercent(), 70);
    EXPECT_EQ(GameManagerParam{}.ContinuePercent(), 80) << "the default threshold";
}

TEST(GameManagerParamTest, PraiseIsTheLastThresholdReached) {
    const GameManagerParam param = Read(kTuning);
    struct Row {
        int size;
        int praise;
        bool excellent;
    };
    // Size 4 reaches no threshold and reads -1; 19 has passed 10 but not 20 and reads index 1.
    // Size 20 reaches the last entry, which is also what makes it excellent.
    for (const Row row : {Row{4, -1, false}, Row{5, 0, false}, Row{19, 1, false}, Row{20, 2, true},
                          Row{400, 2, true}}) {
        EXPECT_EQ(param.GetPraiseExplosionIndex(row.size), row.praise) << row.size;
        EXPECT_EQ(param.IsExcellent(row.size), row.excellent) << row.size;
    }
}

TEST(GameManagerParamTest, TheBonusBlockIsTheLastThresholdReachedWhenEnabled) {
    GameManagerParam param = Read(kTuning);
    // 999 is one below the first score, so there is no bonus block; 1000 reaches it exactly and
    // counts.
    EXPECT_FALSE(param.CalcMultiBonusBlockInfo(999).has_value());
    EXPECT_EQ(param.CalcMultiBonusBlockInfo(1000)->num, 1);
    EXPECT_EQ(param.CalcMultiBonusBlockInfo(4'999'999'999)->num, 2) << "compared in 64 bits";
    param.multiBonusBlockEnable = false;
    EXPECT_FALSE(param.CalcMultiBonusBlockInfo(9000).has_value());
}

TEST(GameManagerParamTest, EmptyTablesReadZeroAndTheLoaderIsToldWhy) {
    GameManagerParam empty;
    empty.Init();
    // With no entries there is no last one to hold at, so the lookups must answer without indexing
    // the tables.
    EXPECT_EQ(empty.GetComboLimitTime(3), 0);
    EXPECT_EQ(empty.GetPraiseExplosionIndex(100), -1);
    EXPECT_FALSE(empty.IsExcellent(100));
    EXPECT_EQ(empty.FindTuningFault(), "comboLimitTime is empty");
    EXPECT_EQ(Read(kTuning).FindTuningFault(), std::nullopt);
    GameManagerParam unsorted = Read(kTuning);
    // The last threshold reached is well defined only in ascending tables, so the order is
    // reported as a fault.
    unsorted.explosionCounts = {10, 5};
    EXPECT_EQ(unsorted.FindTuningFault(), "explosionCounts is not ascending");
}

}  // namespace
}  // namespace Zavel::Scenes::Game
