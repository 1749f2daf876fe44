/*
 * Checks the numbers that decide when blocks leave and when they explode, on the parameter classes
 * alone with no board or clock. BlockGameParam picks normal or fever timings and takes passive
 * reductions off them. BlockExplosionSize turns a kind, a size, the fever state and a skill's
 * addition into three yes-or-no answers. BlockChainBonus is a plain threshold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Blocks/BlockChainBonus.h"
#include "Scenes/Game/Blocks/BlockExplosionSize.h"
#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

TEST(BlockGameParam, FeverSwitchesTimingsAndPassivesShortenThemToZeroAtMost) {
    const auto tuning = TinyTuning::Make();
    BlockGameParam param;
    param.Init(tuning.managerParam);
    EXPECT_FLOAT_EQ(param.DeleteInterval(), 0.08f);
    EXPECT_FLOAT_EQ(param.ExplosionWait(), 0.8f);
    EXPECT_FLOAT_EQ(param.VanishWait(), 0.3f);
    EXPECT_EQ(param.SizeMax(), 99);
    EXPECT_FLOAT_EQ(param.DefaultLayerSetWait(), 0.5f);
    param.StartLastBonus();
    EXPECT_FLOAT_EQ(param.DeleteInterval(), 0.05f);
    EXPECT_FLOAT_EQ(param.ExplosionWait(), 0.5f);
    EXPECT_FLOAT_EQ(param.VanishWait(), 0.2f);

    Skill::SkillPassiveInfo info;
    // The chain reductions add up to 0.02 + 0.01 = 0.03, and the entry without a value is passed
    // over.
    info.ChainParams = {Skill::SkillActionParamPassiveChainBuff{{}, 1.0f, 0.02f}, std::nullopt,
                        Skill::SkillActionParamPassiveChainBuff{{}, 1.0f, 0.01f}};
    info.ExplosionParams = {std::nullopt, Skill::SkillActionParamPassiveExplosionBuff{{}, 0.7f, 0}};
    param.SkillPassiveInfoChanged(info);
    // 0.05 - 0.03 leaves 0.02. For the explosion 0.5 - 0.7 would be -0.2, which is held at 0.
    EXPECT_FLOAT_EQ(param.DeleteInterval(), 0.02f);
    EXPECT_FLOAT_EQ(param.ExplosionWait(), 0.0f);
    param.SetFever(false);
    EXPECT_FLOAT_EQ(param.DeleteInterval(), 0.05f);
    // The reduction is taken from the normal 0.8 again and not from the 0 reached in fever. The
    // small tolerance covers the rounding left by 0.8 - 0.7 in floats.
    EXPECT_NEAR(param.ExplosionWait(), 0.1f, 1e-6f);
    // A new play starts without the reductions.
    param.Init(tuning.managerParam);
    EXPECT_FLOAT_EQ(param.ExplosionWait(), 0.8f);
}

TEST(BlockExplosionSize, SizesByKindFeverAndSkill) {
    const auto types = TinyTuning::Replace(TinyTuning::Types(), R"({"touch":"None")",
                                           R"({"feverExplosionStop":true,"touch":"None")");
    const auto tuning = TinyTuning::Make(types);
    BlockExplosionSize sizes;
    sizes.Init(tuning.managerParam.GetBlockBaseParam(), tuning.typeParams);
    sizes.SetBossBlockExplosionSize(20);
    sizes.SetBigBlockExplosionSize(0);
    struct Row {
        bool fever;
        int skillAdd;
        EBlockType type;
        int size;
        bool explosion, explosionSize, alert;
    };
    // A character explodes from size 5, and the alert starts earlier: 4 raises it, 2 does not. In
    // fever a boss of size 20 has the explosion size but does not explode, which is why the two
    // answers are kept apart.
    const std::vector<Row> rows = {
        {false, 0, EBlockType::Chara, 4, false, false, true},
        {false, 0, EBlockType::Chara, 5, true, true, true},
        {false, 0, EBlockType::Chara, 2, false, false, false},
        {false, 0, EBlockType::Chara, -1, false, false, false},
        {false, 0, EBlockType::Boss, 19, false, false, true},
        {false, 0, EBlockType::Boss, 20, true, true, true},
        {true, 0, EBlockType::Boss, 20, false, true, true},  // bosses hold in fever
        {true, 0, EBlockType::Chara, 5, true, true, true},
        {false, 0, EBlockType::Big, 99, false, false, true},  // size 0 never explodes
        {false, 2, EBlockType::Chara, 6, false, false, true},
        {false, 2, EBlockType::Chara, 7, true, true, true},
        {false, -5, EBlockType::Chara, 1, false, false, true},  // a total of 0 never explodes
    };
    for (const auto& r : rows) {
        r.fever ? sizes.StartFever() : sizes.EndFever();
        // The addition is set and not accumulated: the row with -5 comes after two rows with 2 and
        // still totals 5 - 5 = 0.
        sizes.SetSkillAddExplosionSize(r.skillAdd);
        const auto what = ::testing::Message()
                          << "kind " << static_cast<int>(r.type) << " size " << r.size << " fever "
                          << r.fever << " add " << r.skillAdd;
        EXPECT_EQ(sizes.IsExplosion(r.type, r.size), r.explosion) << what;
        EXPECT_EQ(sizes.IsExplosionSize(r.type, r.size), r.explosionSize) << what;
        EXPECT_EQ(sizes.IsAlert(r.type, r.size), r.alert) << what;
    }
}

TEST(BlockChainBonus, OnlyFromTheNeededCount) {
    BlockChainBonus bonus;
    EXPECT_EQ(bonus.GetChainBonus(1), 0);
    bonus.Init(4, 3);
    // The bonus is flat: 12 blocks earn the same 3 as 4 blocks do.
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {3, 0}, {4, 3}, {12, 3}};
    for (const auto& [count, expected] : rows) {
        EXPECT_EQ(bonus.GetChainBonus(count), expected) << count;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
