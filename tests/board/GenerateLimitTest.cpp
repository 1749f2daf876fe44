/*
 * Checks how a board limit is chosen and applied: three play states pick a mode, the mode picks a
 * limit, and the limit decides whether one more block may be made. Limits builds tuning with
 * different maximums where a test has to tell the modes apart. Init takes its numbers from that
 * tuning, so a skill can change them during a play and the next Init brings the tuned values back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockGenerateLimit.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using AddParamType = BlockGeneratorParam::AddParamType;

// The order of the four limits in the array is the order of the modes. lowerNum is 10 below each
// maximum, so 30 gives 20.
BoardTuning Limits(int normal, int big, int bonus, int skill) {
    auto limit = [](int max) {
        return R"({"maxBlockNum":)" + std::to_string(max) + R"(,"lowerNum":)" +
               std::to_string(max - 10) + "}";
    };
    const std::string generator =
        R"({"addLimitInfos":[)" + limit(normal) + "," + limit(big) + "," + limit(bonus) + "," +
        limit(skill) + R"(],"firstReplenishRates":[{"CharaIndexRate":1,"SizeRate":[1]}]})";
    return BoardTuning::Parse(TinyTuning::kManager, TinyTuning::Types(), generator);
}

TEST(GenerateLimit, ModeByPrecedence) {
    struct Row {
        bool big, bonus, skill;
        AddParamType type;
    };
    const std::vector<Row> rows = {
        {true, true, true, AddParamType::BigBlock},
        {true, false, false, AddParamType::BigBlock},
        {false, true, true, AddParamType::Bonus},
        {false, false, true, AddParamType::SkillActionReplenish},
        {false, false, false, AddParamType::Normal},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BlockGenerateLimit::CurrentType(row.big, row.bonus, row.skill), row.type)
            << row.big << row.bonus << row.skill;
    }
}

TEST(GenerateLimit, LimitsByMode) {
    const auto tuning = Limits(30, 45, 35, 20);
    BlockGenerateLimit limit;
    limit.Init(tuning.generatorParam, true);
    // 45 is the big-block limit and 30 the normal one. The bonus limit of 35 is larger than 30,
    // yet it has no part in the second result.
    EXPECT_EQ(limit.AllBlockMax(), 45);
    limit.Init(tuning.generatorParam, false);
    EXPECT_EQ(limit.AllBlockMax(), 30);
    struct Row {
        AddParamType type;
        int active;  // the Center included
        bool allowed;
    };
    // The Center takes no place in the limit: 30 active blocks are 29 others, so one more fits,
    // while 31 are 30 others and full.
    const std::vector<Row> rows = {
        {AddParamType::Normal, 30, true},   {AddParamType::Normal, 31, false},
        {AddParamType::BigBlock, 45, true}, {AddParamType::BigBlock, 46, false},
        {AddParamType::Bonus, 36, false},   {AddParamType::SkillActionReplenish, 20, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(limit.CanCreate(row.type, row.active), row.allowed)
            << static_cast<int>(row.type) << " at " << row.active;
    }
}

TEST(GenerateLimit, ASkillWritesOnlyThePlaysCopy) {
    const auto tuning = Limits(40, 40, 40, 20);
    BlockGenerateLimit limit;
    limit.Init(tuning.generatorParam, false);
    limit.SetSkillReplenishNum(50);
    EXPECT_EQ(limit.Get(AddParamType::SkillActionReplenish).maxBlockNum, 50);
    EXPECT_EQ(limit.Get(AddParamType::SkillActionReplenish).lowerNum, 50);
    EXPECT_EQ(tuning.generatorParam.GetAddLimitInfo(AddParamType::SkillActionReplenish).maxBlockNum,
              20);
    EXPECT_TRUE(limit.CanCreate(AddParamType::SkillActionReplenish, 50));
    limit.Init(tuning.generatorParam, false);
    EXPECT_EQ(limit.Get(AddParamType::SkillActionReplenish).maxBlockNum, 20);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
