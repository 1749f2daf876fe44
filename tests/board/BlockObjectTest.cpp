/*
 * Exercises the rules shared by blocks on the board: who chains with whom, which blocks are
 * adjacent, how size is stored, and how a block moves through its states. Each test makes its own
 * blocks, sets flags or sizes directly, and then advances them with Update, whose count is in
 * frames of 1/60 s. Waits are checked a step or more to either side of their end, as adding up
 * float steps may shift the last one. Size 5 is the explosion size of the characters in these
 * tests, so 4 and 5 stand for the two sides of that limit. Fixture callbacks gather deleted and
 * resized blocks for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using EFlags = BlockObject::EFlags;
using EState = BlockObjectState::EState;

class BlockObjectTest : public BlockFixture {};

// Chaining is directed: character 0 takes character 2, but 2 does not take 0. Any-chain lifts the
// limits of character and of the no-select kind, while a bomb impact on either side still refuses
// the link.
TEST_F(BlockObjectTest, ChainRulesByKind) {
    auto* c0 = Chara(0, {0, 0});
    auto* c1 = Chara(1, {1, 0});
    auto* c2 = Chara(2, {2, 0});
    auto* chest = Other(EBlockType::Chest, {3, 0});
    auto* boss = Other(EBlockType::Boss, {4, 0});
    auto* bombed = Chara(0, {5, 0});
    // The bombed block shares character 0 with c0, so the flag alone can be the reason for a
    // refusal.
    bombed->SetFlag(EFlags::BombImpact);
    struct Row {
        const char* what;
        BlockObject* from;
        BlockObject* to;
        bool anyChain;
        bool chains;
    };
    const std::vector<Row> rows = {
        {"own character", c0, Chara(0, {6, 0}), false, true},
        {"other character", c1, c0, false, false},
        {"skill adds character 2 to 0", c0, c2, false, true},
        {"but not 2 to 0", c2, c0, false, false},
        {"any-chain joins characters", c1, c2, true, true},
        {"no-select kind", c0, chest, false, false},
        {"no-select kind with any-chain", c0, chest, true, true},
        {"untouchable kind", c0, boss, false, false},
        {"bomb impact on the candidate", c0, bombed, true, false},
        {"bomb impact on the asker", bombed, c0, true, false},
        {"a chest never asks", chest, c0, true, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.from->CheckChain(*r.to, r.anyChain), r.chains) << r.what;
    }
}

TEST_F(BlockObjectTest, TheCenterLinksByTheCharacterBeforeIt) {
    auto* center = Center();
    auto* c0 = Chara(0, {1, 0});
    auto* c1 = Chara(1, {-1, 0});
    auto* c2 = Chara(2, {0, 1});
    EXPECT_FALSE(c0->CheckChain(*center, false)) << "not connectable";
    center->Select(true, nullptr);
    center->InitAnimation();  // asked for idle while selected: connectable
    EXPECT_TRUE(center->IsCenterConnect());
    // Until a character comes before it, the Center has no character to link by and reports −1.
    EXPECT_EQ(center->ConnectCharaIndex(), -1);
    struct Row {
        BlockObject* last;
        BlockObject* candidate;
        bool anyChain;
        bool chains;
    };
    // Began at the Center: any character. After c0: what c0's character chains with.
    const std::vector<Row> rows = {{nullptr, c1, false, true}, {c0, c0, false, true},
                                   {c0, c1, false, false},     {c0, c1, true, true},
                                   {c0, c2, false, false},     {c1, c1, false, true}};
    for (const auto& r : rows) {
        // Selecting again with each row's last block resets which character the Center links by;
        // otherwise a row would inherit the one before. Character 2 is refused after c0 even
        // though c0 chains with it directly.
        center->Select(true, r.last);
        EXPECT_EQ(center->CheckChain(*r.candidate, r.anyChain), r.chains)
            << (r.last ? r.last->CharaIndex() : -1) << " -> " << r.candidate->CharaIndex();
    }
    center->Select(true, c0);
    EXPECT_TRUE(c0->CheckChain(*center, false)) << "a character asks the Center's rule";
    EXPECT_FALSE(c1->CheckChain(*center, false));
    EXPECT_EQ(center->SortingOrder(), static_cast<int>(GameSortingOrder::BlockSelectCenter));
    // Connectability is settled in InitAnimation, so it is called again after each change of
    // selection or fever.
    center->Select(false, nullptr);
    center->InitAnimation();
    EXPECT_FALSE(center->IsCenterConnect());
    center->StartFever();
    center->InitAnimation();
    // The Center is unselected at this point, so fever alone makes it connectable.
    EXPECT_TRUE(center->IsCenterConnect()) << "fever connects from the first touch";
    EXPECT_EQ(center->SortingOrder(), static_cast<int>(GameSortingOrder::BlockFeverCenter));
}

TEST_F(BlockObjectTest, NeighboursOnTheLatticeAreAdjacentTwoApartAreNot) {
    auto* a = Chara(0, {0, 0});
    // Size 1: scale 1.1, so each block reaches 0.58 × 1.1 and a pair 1.276.
    const float pair = 2.0f * 0.58f * 1.1f;
    // One block's reach is half the pair distance, 0.638, and two such reaches make the 1.276 used
    // below.
    ASSERT_FLOAT_EQ(a->AdjacentDistance(), pair / 2.0f);
    struct Row {
        engine::Vec2 at;
        bool adjacent;
    };
    const std::vector<Row> rows = {{{1, 0}, true},
                                   {{0.5f, 0.866f}, true},
                                   {{2, 0}, false},
                                   {{pair, 0}, false},
                                   {{1, 1}, false}};
    for (const auto& r : rows) {
        // The distance must be strictly less than 1.276. Lattice neighbours lie 1 apart and pass,
        // a gap of exactly 1.276 fails, and so does the diagonal at about 1.414.
        EXPECT_EQ(a->CheckAdjacent(*Chara(0, r.at)), r.adjacent) << r.at.x << "," << r.at.y;
    }
    // A chain through the Center widens character pairs that both touch it.
    auto* b = Chara(0, {1.3f, 0});
    // The gap of 1.3 lies just outside 1.276, so any widening shows at once.
    EXPECT_FALSE(a->CheckAdjacent(*b));
    a->SetFlag(EFlags::AdjacentCenter);
    b->SetFlag(EFlags::AdjacentCenter);
    EXPECT_FALSE(a->CheckAdjacent(*b)) << "correction 1 in the tiny tuning";
    // A rate of 1.1 on 1.276 gives about 1.40, enough to cover the gap of 1.3.
    a->SkillChainDistRate(1.1f);
    EXPECT_TRUE(a->CheckAdjacent(*b));
}

// Sizes are capped at 99 but have no lower limit: 150 is stored as 99, while −3 stays −3. The
// return value compares the stored size with the explosion size, 5 here.
TEST_F(BlockObjectTest, SizeIsCappedAndAnswersWhetherItExplodes) {
    auto* block = Chara(1, {0, 0});
    struct Row {
        int set;
        int stored;
        bool explodes;
    };
    const std::vector<Row> rows = {
        {4, 4, false}, {5, 5, true}, {150, 99, true}, {0, 0, false}, {-3, -3, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(block->SetSize(r.set, BlockObject::EDispSize::None, false), r.explodes) << r.set;
        EXPECT_EQ(block->Size(), r.stored) << r.set;
    }
    block->SetSizeReplenish(90);
    // 90 + 20 would be 110, so the size stops at 99 and the effect is asked for the 9 really
    // gained. The character's share keeps the full 110.
    EXPECT_TRUE(block->AddSizeSkill(20));
    EXPECT_EQ(block->Size(), 99);
    EXPECT_EQ(block->SizeCharas(), (std::vector<int>{0, 110, 0})) << "share not capped";
    ASSERT_FALSE(effects.Requests().empty());
    EXPECT_EQ(effects.Requests().back().request, BlockEffectRecorder::ERequest::AddSize);
    EXPECT_EQ(effects.Requests().back().value, 9);
    EXPECT_EQ(sizeChanged.back(), block);
}

TEST_F(BlockObjectTest, AnUnheldBlockAtSizeExplodesAfterTheWait) {
    auto* block = Chara(0, {0, 0}, 5);
    // The first step only brings the block into the Explosion state; the wait runs in the steps
    // after it.
    Update(block);
    ASSERT_TRUE(block->CheckInState(EState::Explosion));
    EXPECT_TRUE(block->IsAnimeState(EBlockAnime::Explosion));
    // 0.8 s at 1/60: the 48th step reaches zero, give or take rounding.
    Update(block, 47);
    EXPECT_FALSE(block->TestFlag(EFlags::Explosion));
    Update(block, 2);
    EXPECT_TRUE(block->TestFlag(EFlags::Explosion));
    // Once the wait is over the state machine goes idle, and the Explosion flag is what tells
    // others that the block has burst.
    EXPECT_TRUE(block->CheckInState(EState::None));
    EXPECT_TRUE(block->IsDispExplosion());
}

TEST_F(BlockObjectTest, AHeldBlockWaitsAndExplodesAtOnceWhenLetGo) {
    auto* block = Chara(0, {0, 0}, 5);
    Update(block);  // exploding
    block->Select(true, nullptr);
    // SelectExplosion takes the held block out of its explosion and back to Wait, where 120 steps,
    // far more than the 0.8 s wait, do not set it off.
    block->SelectExplosion();
    Update(block, 120);
    EXPECT_TRUE(block->CheckInState(EState::Wait));
    EXPECT_FALSE(block->TestFlag(EFlags::Explosion));
    block->ResetSelect();
    // Letting go of a block at explosion size marks it for an immediate burst, so two steps are
    // enough: one to enter the state and one to finish it.
    EXPECT_TRUE(block->TestFlag(EFlags::ExplosionImmidiate));
    Update(block);  // Wait -> Explosion with no wait
    Update(block);
    EXPECT_TRUE(block->TestFlag(EFlags::Explosion));
}

TEST_F(BlockObjectTest, ASelectedExplosionEndsOnlyWithItsAnimation) {
    auto* block = Chara(0, {0, 0}, 5);
    Update(block);
    // SelectExplosion is not called here, unlike in the test above, so the block stays in its
    // explosion. Its timer then stands still and only the end of the animation can finish it.
    block->Select(true, nullptr);
    const float timer = block->ExplosionTimer();
    Update(block, 120);
    EXPECT_FLOAT_EQ(block->ExplosionTimer(), timer);
    EXPECT_FALSE(block->TestFlag(EFlags::Explosion));
    block->Animator().SetAnimeEnd(true);
    Update(block);
    EXPECT_TRUE(block->TestFlag(EFlags::Explosion));
}

// Deletion has three outcomes: a block below explosion size dies in the same step, one at that
// size vanishes first, and one with a reserved change lives on as another character.
TEST_F(BlockObjectTest, DeletionEndsDeadOrVanishesOrChanges) {
    auto* small = Chara(0, {0, 0}, 2);
    auto* big = Chara(1, {2, 0}, 5);
    auto* changing = Chara(2, {4, 0}, 3);
    // The change is reserved before Delete is called, so the block is already marked when its
    // deletion is processed.
    changing->ReserveChange(*charaParams[0], tuning.typeParams.GetParam(EBlockType::Chara));
    for (auto* b : {static_cast<BlockObject*>(small), static_cast<BlockObject*>(big),
                    static_cast<BlockObject*>(changing)}) {
        b->ReserveDelete();
        b->Delete();
        Update(b);
    }
    // Even the block that will change is reported as deleted, and reports come in the order of the
    // calls.
    EXPECT_EQ(deleted, (std::vector<BlockObject*>{small, big, changing}));
    EXPECT_TRUE(small->TestFlag(EFlags::Dead));
    EXPECT_TRUE(small->CheckInState(EState::None));
    EXPECT_TRUE(big->CheckInState(EState::Vanish));
    EXPECT_FALSE(big->TestFlag(EFlags::Dead));
    // 0.3 s is 18 steps: 17 are too few, and the two after them allow for rounding.
    Update(big, 17);  // vanish wait 0.3 s
    EXPECT_FALSE(big->TestFlag(EFlags::Dead));
    Update(big, 2);
    EXPECT_TRUE(big->TestFlag(EFlags::Dead));
    ASSERT_TRUE(changing->CheckInState(EState::Change));
    // Only this block's own step completes the change: the steps above went to big alone. It turns
    // from character 2 into 0, keeps size 3 and loses its deletion flags, so it counts as a live
    // block again.
    Update(changing);
    EXPECT_TRUE(changing->CheckInState(EState::Wait));
    EXPECT_EQ(changing->CharaIndex(), 0);
    EXPECT_FALSE(changing->TestFlag(EFlags::Dead | EFlags::ReserveDelete | EFlags::Change));
    EXPECT_EQ(changing->Size(), 3);
    EXPECT_TRUE(changing->Scale().IsScaleWait()) << "a changed block scales after the wait";
}

// A block initialised again keeps CenterImpact and ChainExplosion at size 5 and loses them at 4.
// SkillExplosionStop survives even at 4, while TapImpact, Guide and Select are dropped.
TEST_F(BlockObjectTest, ReinitKeepsTheSkillHoldAndChainMarksOnlyAtSize) {
    struct Row {
        int size;
        EFlags before;
        EFlags after;
    };
    const auto marks = EFlags::CenterImpact | EFlags::ChainExplosion;
    const std::vector<Row> rows = {
        {5, marks | EFlags::TapImpact, marks},
        {4, marks | EFlags::Guide, EFlags::None},
        {4, EFlags::SkillExplosionStop | EFlags::Select, EFlags::SkillExplosionStop},
    };
    for (const auto& r : rows) {
        auto* block = Chara(1, {0, 0}, r.size);
        block->SetFlag(r.before);
        block->Init(*charaParams[1], tuning.typeParams.GetParam(EBlockType::Chara));
        EXPECT_EQ(block->Flags(), r.after) << r.size;
    }
}

TEST_F(BlockObjectTest, SkillExplosionStopHoldsCharactersOnly) {
    auto* chara = Chara(0, {0, 0}, 5);
    Update(chara);
    ASSERT_TRUE(chara->CheckInState(EState::Explosion));
    chara->SetSkillExplosionStop();
    EXPECT_TRUE(chara->CheckInState(EState::Wait));
    // The hold leaves the size alone: the block still has explosion size, but IsExplosion answers
    // false while the flag is set.
    EXPECT_FALSE(chara->IsExplosion());
    EXPECT_TRUE(chara->IsExplosionSize());
    EXPECT_TRUE(chara->IsAnimeState(EBlockAnime::Idle));
    // Bosses are absent from this list because they can be held too, as BlockKindsTest checks,
    // apart from the last boss.
    for (auto type : {EBlockType::Chest, EBlockType::Big, EBlockType::Bonus, EBlockType::Bomb}) {
        auto* other = Other(type, {2, 0});
        other->SetSkillExplosionStop();
        EXPECT_FALSE(other->TestFlag(EFlags::SkillExplosionStop)) << static_cast<int>(type);
    }
    auto* center = Center({4, 0});
    center->SetSkillExplosionStop();
    EXPECT_FALSE(center->TestFlag(EFlags::SkillExplosionStop));
}

TEST_F(BlockObjectTest, ScaleWaitRunsInTheScaleState) {
    auto* block = Chara(0, {0, 0});
    // The shares are indexed by character, so this block of character 0 records its whole size of
    // 3 under character 2.
    block->SetSizeChain(3, {0, 0, 3});
    EXPECT_EQ(block->SizeCharas(), (std::vector<int>{0, 0, 3}));
    Update(block);
    ASSERT_TRUE(block->CheckInState(EState::Scale));
    EXPECT_TRUE(block->IsAnimeState(EBlockAnime::Scale));
    // 0.2 s is 12 steps, so 10 still fall within the wait and 13 are past it.
    Update(block, 10);  // scale wait 0.2 s
    EXPECT_TRUE(block->CheckInState(EState::Scale));
    Update(block, 3);
    EXPECT_TRUE(block->CheckInState(EState::Wait));
    auto* growing = Chara(0, {2, 0});
    growing->SetSizeChain(7, {});
    Update(growing);
    EXPECT_FALSE(growing->IsAnimeState(EBlockAnime::Scale)) << "already at explosion size";
    Update(growing, 13);
    // The scale wait is still served at size 7, and only then does the block go on to Explosion
    // instead of Wait.
    EXPECT_TRUE(growing->CheckInState(EState::Explosion));
}

// Being alive and being selectable are separate masks. A reserved deletion counts as alive when a
// change is reserved with it, yet cannot be selected; DeadWait is the reverse, not alive but still
// selectable.
TEST_F(BlockObjectTest, AliveAndSelectableMasks) {
    auto* block = Chara(0, {0, 0});
    struct Row {
        EFlags flags;
        bool alive, selectOk;
    };
    const std::vector<Row> rows = {
        {EFlags::None, true, true},
        {EFlags::Guide | EFlags::TapImpact, true, true},
        {EFlags::Select, true, false},
        {EFlags::ReserveDelete, false, false},
        {EFlags::ReserveDelete | EFlags::Change, true, false},
        {EFlags::DeadWait, false, true},
        {EFlags::Explosion, false, false},
    };
    for (const auto& r : rows) {
        // SetFlag adds to what is already set, so each row must begin from no flags.
        block->ResetFlagAll();
        block->SetFlag(r.flags);
        EXPECT_EQ(block->IsAlive(), r.alive) << static_cast<std::uint32_t>(r.flags);
        EXPECT_EQ(block->IsSelectOK(), r.selectOk) << static_cast<std::uint32_t>(r.flags);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
