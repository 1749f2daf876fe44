/*
 * Checks where chests, bonus blocks, bosses and the big block depart from the common block rules
 * on size, chaining, explosion and entry. The fixture rewrites the tiny tuning so that explosion
 * bonuses are let through by the type settings, which leaves a refusal to the kind itself. Small
 * makers build one block of each kind, and the tests then drive it by hand through UpdateState or
 * CheckExplosionEnd. Results are read from flags, states, positions and the requests gathered in
 * the effect recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockEntry.h"
#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/Blocks/BlockObjectChest.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Every kind takes explosion bonuses here, so the kinds' own rules show.
std::string ReceivingTypes() {
    std::string types = TinyTuning::Types();
    const std::string given = R"("receiveExplosionBonus":true,)";
    // Flags already present are removed first; otherwise the insertion below would give some types
    // the same JSON key twice.
    for (auto at = types.find(given); at != std::string::npos; at = types.find(given)) {
        types.erase(at, given.size());
    }
    const std::string from = R"("sizeScaleIndex":0,)";
    const std::string to = R"("sizeScaleIndex":0,"receiveExplosionBonus":true,)";
    // The search resumes after the inserted text because the replacement itself begins with the
    // searched text. Starting again from the front would find the same place forever.
    for (auto at = types.find(from); at != std::string::npos;
         at = types.find(from, at + to.size())) {
        types.replace(at, from.size(), to);
    }
    return types;
}

class BlockKinds : public BlockFixture {
protected:
    BlockKinds() {
        tuning = TinyTuning::Make(ReceivingTypes());
        gameParam.Init(tuning.managerParam);
        explosionSize.Init(tuning.managerParam.GetBlockBaseParam(), tuning.typeParams);
    }

    BlockObjectChest* Chest(int hp) {
        // The vector holds pointers, so a param already handed to one chest keeps its address when
        // the vector grows for the next.
        chestParams.push_back(std::make_unique<BlockInitParamChest>(base(), gameParam, "c1", hp));
        return MakeBlock<BlockObjectChest>(*chestParams.back(), {0.0f, 0.0f});
    }
    BlockObjectBonus* Bonus(EBonusType type, engine::Vec2 pos) {
        auto* block = MakeBlock<BlockObjectBonus>(bonusParams[static_cast<int>(type)], pos);
        block->Init(bonusParams[static_cast<int>(type)],
                    tuning.typeParams.GetParam(EBlockType::Bonus));
        return block;
    }
    BlockObjectBoss* Boss(int size = 1) {
        auto* boss = MakeBlock<BlockObjectBoss>(bossParam, {0.0f, 6.0f}, size);
        boss->Owner().AddComponent<BlockEntry>();
        return boss;
    }
    BlockObjectBig* Big() {
        auto* big = MakeBlock<BlockObjectBig>(bigParam, {0.0f, 0.0f});
        return big;
    }
    int Count(BlockEffectRecorder::ERequest request) const {
        int n = 0;
        for (const auto& r : effects.Requests()) {
            n += r.request == request ? 1 : 0;
        }
        return n;
    }

    std::vector<std::unique_ptr<BlockInitParamChest>> chestParams;
    // Bonus() indexes this array by the enum's value, so the entries must stand in the order of
    // EBonusType.
    BlockInitParamBonus bonusParams[2] = {{base(), gameParam, EBonusType::Coin},
                                          {base(), gameParam, EBonusType::Point}};
    BlockInitParam bossParam{base(), gameParam, EBlockType::Boss, BlockOrder::OtherOrder};
    BlockInitParamChara bigParam{base(), gameParam, EBlockType::Big, "chara2",
                                 2,      "cat",     false,           BlockSkillParam{}};
};

// Hit points above the last one absorb bonuses. With 2 hit points the first bonus leaves the size
// at 1 and the next two raise it to 2 and 3; with 1 or 0 the first bonus already gives 2.
TEST_F(BlockKinds, AChestTakesSizeOnlyOnceItsHitPointsAreGone) {
    struct Row {
        int hp;
        std::vector<int> sizes;  // after each of three bonuses of 1
    };
    for (const Row& row : {Row{2, {1, 2, 3}}, Row{1, {2, 3, 4}}, Row{0, {2, 3, 4}}}) {
        // Requests pile up in the recorder, so it is emptied for each row to keep the count below
        // to one chest.
        effects.Clear();
        auto* chest = Chest(row.hp);
        EXPECT_EQ(chest->Hp(), row.hp);
        EXPECT_EQ(chest->ChestId(), "c1");
        std::vector<int> sizes;
        for (int i = 0; i < 3; ++i) {
            chest->ReceiveExplosionBonus(1, false);
            sizes.push_back(chest->Size());
        }
        EXPECT_EQ(sizes, row.sizes) << row.hp;
        // One Influence request goes with each absorbed bonus: 1 for a chest of 2 hit points, none
        // for 1 or 0.
        EXPECT_EQ(Count(BlockEffectRecorder::ERequest::Influence), row.hp > 1 ? row.hp - 1 : 0);
    }
}

// Without any-chain a coin takes another coin but neither a point block nor a character. Any-chain
// opens it to characters and still not to bombs.
TEST_F(BlockKinds, BonusBlocksChainWithTheirOwnType) {
    auto* coin = Bonus(EBonusType::Coin, {0.0f, 0.0f});
    auto* coin2 = Bonus(EBonusType::Coin, {0.5f, 0.0f});
    auto* point = Bonus(EBonusType::Point, {0.0f, 0.5f});
    auto* chara = Chara(0, {-0.5f, 0.0f});
    auto* bomb = Other(EBlockType::Bomb, {0.0f, -0.5f});
    struct Row {
        BlockObject* candidate;
        bool anyChain;
        bool chains;
    };
    const std::vector<Row> rows = {
        {coin2, false, true}, {point, false, false}, {chara, false, false},
        {chara, true, true},  {bomb, true, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(coin->CheckChain(*row.candidate, row.anyChain), row.chains);
    }
    EXPECT_EQ(point->BonusType(), EBonusType::Point);
    EXPECT_EQ(point->Size(), 1);
}

TEST_F(BlockKinds, ABossTakesOneLastBonusExplosion) {
    auto* boss = Boss();
    auto* last = Chara(0, {0.0f, 5.5f});
    last->SetFlag(EFlags::LastBonusExplosion);
    auto* plain = Chara(1, {0.5f, 6.0f});
    EXPECT_TRUE(boss->IsReceiveExplosionBonus(*last));
    // The receive flag on the boss closes it only to blocks that carry LastBonusExplosion; a plain
    // block's bonus still gets through.
    boss->SetFlag(EFlags::LastBonusExplosionReceive);
    EXPECT_FALSE(boss->IsReceiveExplosionBonus(*last));
    EXPECT_TRUE(boss->IsReceiveExplosionBonus(*plain));
    EXPECT_EQ(boss->GetDeleteSE(), EDeleteSE::Damage);
}

TEST_F(BlockKinds, ABossShowsItsDamageAndBurstsByKind) {
    auto* boss = Boss(2);
    const int burst = boss->GetExplosionSize();
    // The burst size must exceed the starting size of 2, or the boss would begin at full damage
    // and the rate below would show nothing.
    ASSERT_GT(burst, 2);
    EXPECT_FLOAT_EQ(boss->DamageRate(), 2.0f / static_cast<float>(burst));
    // Adding the whole burst size to the 2 already there overshoots the explosion size, yet the
    // damage rate stops at 1.
    EXPECT_TRUE(boss->ReceiveExplosionBonus(burst, false));
    EXPECT_FLOAT_EQ(boss->DamageRate(), 1.0f);
    EXPECT_EQ(effects.Requests().back().request, BlockEffectRecorder::ERequest::GetSize);

    boss->ExplosionStart(0.5f);
    EXPECT_TRUE(boss->IsAnimeState(EBlockAnime::Explosion));
    // Two quarters add up to the 0.5 s wait without rounding in binary floats, so the second call
    // ends it exactly.
    EXPECT_FALSE(boss->CheckExplosionEnd(0.25f));
    EXPECT_TRUE(boss->CheckExplosionEnd(0.25f));

    boss->IsLastBoss(true);
    boss->ExplosionStart(0.5f);
    EXPECT_TRUE(boss->IsAnimeState(EBlockAnime::ExplosionSpecial));
    EXPECT_FALSE(boss->CheckExplosionEnd(10.0f));  // waits for its burst animation
    boss->Animator().SetAnimeEnd(true);
    EXPECT_TRUE(boss->CheckExplosionEnd(0.0f));
}

// The last boss always leaves by its special burst: deleted before it exploded, it still takes
// the burst and vanishes after it; at its burst, a skill's explosion hold does not stop it.
TEST_F(BlockKinds, TheLastBossGoesWithItsBurstAndNoSkillHoldsIt) {
    using EState = BlockObjectState::EState;
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last boss" : "a boss");
        auto* boss = Boss();
        boss->IsLastBoss(last);
        boss->SetUpdateState(true);
        boss->Delete();
        // A step of zero time shows that the outcome comes from the state change itself and not
        // from a timer running out.
        boss->UpdateState(0.0f);
        EXPECT_EQ(boss->IsAnimeState(EBlockAnime::ExplosionSpecial), last);
        EXPECT_EQ(boss->CheckInState(EState::Vanish), last);
        EXPECT_EQ(boss->TestFlag(EFlags::Dead), !last) << "a plain boss not at size dies at once";
    }

    auto* boss = Boss();
    // Both bosses are brought to explosion size before the hold is asked for, so the last-boss
    // mark is what separates the two results.
    boss->SetSizeReplenish(boss->GetExplosionSize());
    ASSERT_TRUE(boss->IsExplosion());
    boss->SetSkillExplosionStop();
    EXPECT_TRUE(boss->TestFlag(EFlags::SkillExplosionStop)) << "a boss is held";
    auto* lastBoss = Boss();
    lastBoss->IsLastBoss(true);
    lastBoss->SetSizeReplenish(lastBoss->GetExplosionSize());
    lastBoss->SetSkillExplosionStop();
    EXPECT_FALSE(lastBoss->TestFlag(EFlags::SkillExplosionStop));
}

TEST_F(BlockKinds, ABossFliesInOnlyWhileUpdatesRun) {
    auto* boss = Boss();
    boss->Entry({0.0f, 0.0f, 0.0f});
    boss->SetPause(true);
    // The paused 0.1 s leaves the boss at y 6, where it was made. The same step after the pause
    // takes it one unit down, to 5.
    boss->UpdateState(0.1f);
    EXPECT_NEAR(boss->Pos().y, 6.0f, 1e-5f);
    boss->SetPause(false);
    boss->UpdateState(0.1f);
    EXPECT_NEAR(boss->Pos().y, 5.0f, 1e-5f);
}

// The stages run Entry, Scale, Move, Exit. Bonuses are refused during Entry and accepted once Move
// is reached.
TEST_F(BlockKinds, TheBigBlockDropsGrowsAndLeaves) {
    auto* big = Big();
    big->Entry({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(big->BigState(), BlockObjectBig::EBigState::Entry);
    EXPECT_FALSE(big->IsReceiveExplosionBonus(*Chara(0, {0.0f, 0.0f})));
    // The step limit turns a block that never finishes its entry into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 120 && big->BigState() == BlockObjectBig::EBigState::Entry; ++i) {
        big->UpdateState(kDt);
    }
    ASSERT_EQ(big->BigState(), BlockObjectBig::EBigState::Scale);
    // Growth begins while the block is still above the y of 1 passed to Entry, with its physics
    // body already simulated.
    EXPECT_GT(big->Pos().y, 1.0f);
    EXPECT_TRUE(big->Physics().Body()->Simulated());
    big->Entry({0.0f, 5.0f, 0.0f});  // ignored while growing
    EXPECT_EQ(big->BigState(), BlockObjectBig::EBigState::Scale);
    for (int i = 0; i < 20; ++i) {
        big->UpdateState(kDt);
    }
    EXPECT_EQ(big->BigState(), BlockObjectBig::EBigState::Move);
    // By the time it moves, the collider must have reached full scale.
    EXPECT_FLOAT_EQ(big->Physics().ColliderScale(), 1.0f);
    EXPECT_TRUE(big->IsReceiveExplosionBonus(*Chara(0, {0.0f, 0.0f})));

    big->Exit();
    // A repeated Exit must leave the running exit as it is.
    big->Exit();
    EXPECT_EQ(big->BigState(), BlockObjectBig::EBigState::Exit);
    for (int i = 0; i < 300 && !big->TestFlag(EFlags::Dead); ++i) {
        big->UpdateState(kDt);
    }
    EXPECT_TRUE(big->TestFlag(EFlags::Dead));
    // The block leaves upward and dies only at a height of 6.5 or more.
    EXPECT_GE(big->Pos().y, 6.5f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
