/*
 * Pins the bit layout of the block flag masks, the match between target masks and block kinds, and
 * the rounding of the skill gauge ratio. No board or fixture is needed, since each test works on
 * constants, a static check or one local object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Blocks/BlockFlags.h"
#include "Scenes/Game/Blocks/BlockSkillGaugeUpRatio.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

TEST(BlockFlags, MasksHaveTheirBits) {
    // 0x107 is bits 0, 1, 2 and 8, and 0x10E is bits 1, 2, 3 and 8, so the two masks differ only
    // in bits 0 and 3.
    EXPECT_EQ(static_cast<std::uint32_t>(BusyFlags), 0x107u);
    EXPECT_EQ(static_cast<std::uint32_t>(GoneFlags), 0x10Eu);
    EXPECT_EQ(static_cast<int>(SkillExplosionStopTarget), 3);
}

TEST(BlockEnum, CheckTargetBlockByKind) {
    const auto all =
        EBlockTarget::Chara | EBlockTarget::Boss | EBlockTarget::Bomb | EBlockTarget::Chest;
    struct Case {
        EBlockTarget target;
        EBlockType type;
        bool hit;
    };
    const std::vector<Case> cases = {
        {EBlockTarget::Chara, EBlockType::Chara, true},
        {EBlockTarget::Chara, EBlockType::Boss, false},
        {EBlockTarget::Boss, EBlockType::Boss, true},
        {EBlockTarget::Bomb, EBlockType::Bomb, true},
        {EBlockTarget::Chest, EBlockType::Chest, true},
        {EBlockTarget::Chest, EBlockType::Bomb, false},
        {all, EBlockType::Center, false},
        {all, EBlockType::Big, false},
        {all, EBlockType::Bonus, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockEnum::CheckTargetBlock(c.target, c.type), c.hit)
            << static_cast<int>(c.target) << " " << static_cast<int>(c.type);
    }
}

TEST(BlockSkillGaugeUpRatio, CalcTruncatesOnlyWhileActive) {
    BlockSkillGaugeUpRatio ratio;
    EXPECT_EQ(ratio.Calc(7), 7);
    ratio.Set(1.5f);
    EXPECT_EQ(ratio.Calc(7), 10);
    // −7 × 1.5 is −10.5, cut toward zero to −10; a floor would give −11.
    EXPECT_EQ(ratio.Calc(-7), -10);
    ratio.Reset();
    EXPECT_FALSE(ratio.IsActive());
    EXPECT_FLOAT_EQ(ratio.Ratio(), 1.0f);
    EXPECT_EQ(ratio.Calc(7), 7);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
