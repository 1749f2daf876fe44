#include <gtest/gtest.h>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEntry.h"
#include "Scenes/Game/Blocks/BlockGenerator.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/Blocks/BlockObjectCenter.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/Effect/EffectBossEntry.h"
#include "Scenes/Game/Effect/EffectMask.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material_property_block.h"
#include "engine/render/screen.h"
#include "tests/board/BoardFixture.h"
#include "tests/boardview/BoardArtFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using Effect::EffectObject;

// The board harness with the placeholder effects: the board, its generator and the blocks laid
// show their effects through one real manager. The visible world is 10 × 10 units.
class BoardEffectCallsTest : public BoardFixture {
protected:
    explicit BoardEffectCallsTest(EGenerator kind = EGenerator::StandIn)
        : BoardFixture(engine::MakeNullPhysicsDriver(), kSeed, kind) {
        dress = BlockTemplates::MakeDress(nullptr);
        AddBoardArt();
        textures.CreateBlockSprite({"c1", "c2", "c3"}, {}, std::nullopt, {});
        for (int i = 0; i < kCharaNum; ++i) {
            // Each param receives the address of a set inside textures, so the sprites have to be
            // created before this loop.
            charaParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures.GetBlockSpriteSet(i));
        }
        boardEffects = MakeBoardEffects(effectParam);
        // The cache may be emptied only now, since the sprite sets and the effect templates above
        // are both made from it. This class does not derive from BoardArtFixture, whose destructor
        // would otherwise clear it.
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->ClearCache();
        // The orthographic size is half the visible height, so 5 gives 10 units, and the square
        // screen makes the width 10 as well.
        engine::Screen::SetSize(500, 500);
        engine::SceneObject::Create("camera")->AddComponent<engine::Camera>()->SetOrthographicSize(
            5);
        EffectObject::StaticInit();
        UseEffects(*boardEffects);
    }

    const Effect::EffectPool& Pool(EEffect kind) {
        return boardEffects->Pools().Pool(static_cast<int>(kind));
    }
    int Active(EEffect kind) { return Pool(kind).ObjectCount(); }

    // A boss beside the lattice's top-left cell that takes explosion bonuses and bursts at 50.
    BlockObjectBoss* LayBoss(engine::Vec2 at) {
        // Kept in a member so that the parameters outlive this call; laying a second boss in the
        // same test would replace them.
        bossType = Zavel::Common::Json::JsonConverter::FromJson<BlockTypeParam>(
            R"({"receiveExplosionBonus":true,"mass":[1],"adjacentDistance":0.58})");
        bossType->Init();
        explosionSize.SetBossBlockExplosionSize(50);
        auto* boss = MakeBlock<BlockObjectBoss>(bossParam, at);
        boss->Owner().AddComponent<BlockEntry>();
        boss->Init(bossParam, *bossType);
        // The boss does not come from Lay, so it is entered in the board's list by hand.
        board->GetBlockList().Add(boss);
        return boss;
    }
    // The block at lattice cell (column, row) bursts at size 20, which gives its neighbours 2:
    // steps until that has grown the boss.
    void BurstNextTo(const BlockObjectBoss& boss, int column, int row) {
        const int before = boss.Size();
        At(column, row)->SetSizeReplenish(20);
        // Stops at the first growth, so bursts due later are still to come when this returns. The
        // limit of 200 steps turns a burst that never happens into a failure instead of an endless
        // loop.
        for (int i = 0; i < 200 && boss.Size() == before; ++i) {
            Step();
        }
        // A failed ASSERT leaves only this helper and not the calling test, which is why callers
        // check the boss's size again.
        ASSERT_GT(boss.Size(), before);
    }

    BlockTextureManager textures;
    BlockEffectParam effectParam =
        BlockEffectParam::Make({5, 10, 20}, {5, 10, 20}, {2, 4}, {1, 1.2f, 1.5f});
    // A component of the scene object made in the constructor, so the fixture only points to it
    // and does not delete it.
    BlockEffectManager* boardEffects = nullptr;
    std::optional<BlockTypeParam> bossType;
    BlockInitParam bossParam{base(), gameParam, EBlockType::Boss, BlockOrder::OtherOrder};
};

TEST_F(BoardEffectCallsTest, ABossWearsItsDamageEffectFromSetUpToRemoval) {
    Lay({"012", "120"});
    BlockObjectBoss* boss = LayBoss({-1, 0});
    ASSERT_EQ(Active(EEffect::BossDamageEffect), 1);
    Effect::EffectAnimator* damage = boss->DamageEffect();
    ASSERT_EQ(damage, Pool(EEffect::BossDamageEffect).Objects()[0]);
    EXPECT_EQ(damage->Target(), &boss->Owner());
    // A new boss has size 1 and bursts at 50, so the fill starts at 1 / 50 = 0.02.
    EXPECT_FLOAT_EQ(damage->GetAnimator()->GetFloat("rate"), 1.0f / 50.0f);
    Start();
    Step();
    EXPECT_EQ(damage->Trans().LocalPosition(), (engine::Vec3{-1, 0, 0})) << "it follows the boss";

    // A neighbour's burst grows the boss: the fill follows, the effect sits at half its scale.
    BurstNextTo(*boss, 0, 0);
    // Size 1 plus the neighbour's 2 makes 3, which moves the fill to 3 / 50 = 0.06.
    ASSERT_EQ(boss->Size(), 3);
    EXPECT_FLOAT_EQ(damage->GetAnimator()->GetFloat("rate"), 3.0f / 50.0f);
    const engine::Vec3 scale = boss->Owner().GetTransform().LocalScale();
    EXPECT_EQ(damage->Trans().LocalScale(), scale * 0.5f);
    // Growth only changes the rate parameter; the animator stays in its entry state.
    EXPECT_EQ(damage->GetAnimator()->CurrentState(0).nameHash, engine::AnimatorHash("Entry"));

    // Under a skill movie it drops to the board's back; it comes back on its own layer.
    auto order = [&] {
        return damage->Owner().GetComponentInChildren<engine::SpriteRenderer>()->SortingOrder();
    };
    EXPECT_EQ(order(), static_cast<int>(GameSortingOrder::BlockBossDamageEffect));
    board->SetMovieSkillProperty(true);
    EXPECT_EQ(order(), 0);
    board->SetMovieSkillProperty(false);
    EXPECT_EQ(order(), static_cast<int>(GameSortingOrder::BlockBossDamageEffect));

    // Removal has to do both: return the effect to its pool and clear the boss's pointer to it.
    // The local pointer is not used after this.
    boss->RemoveProc();
    EXPECT_EQ(Active(EEffect::BossDamageEffect), 0);
    EXPECT_EQ(boss->DamageEffect(), nullptr);
}

TEST_F(BoardEffectCallsTest, ABossKeepsOneSizeNumberUntilTheNextBonus) {
    Lay({"012", "120"});
    // Beside both blocks of column 0, which burst in turn one frame apart.
    BlockObjectBoss* boss = LayBoss({-1, -0.5f});
    Start();
    // Gathers from all three size pools, so the count holds whichever of them a number was taken
    // from. The cast relies on these pools holding number sprites only.
    auto numbers = [&] {
        std::vector<const Effect::EffectNumberSprite*> shown;
        for (EEffect kind : {EEffect::GetSizeSmall, EEffect::GetSizeNormal, EEffect::GetSizeBig}) {
            for (const EffectObject* effect : Pool(kind).Objects()) {
                shown.push_back(static_cast<const Effect::EffectNumberSprite*>(effect));
            }
        }
        return shown;
    };
    // This block is readied before the helper starts stepping, so both bursts are under way
    // together. The helper returns after the first, at size 1 + 2 = 3.
    At(0, 1)->SetSizeReplenish(20);
    BurstNextTo(*boss, 0, 0);
    ASSERT_EQ(boss->Size(), 3);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0], boss->SizeEffect());
    EXPECT_EQ(boss->SizeEffect()->GetValue(), 3);
    // The second burst follows within a few steps and brings the size to 3 + 2 = 5.
    for (int i = 0; i < 5 && boss->Size() == 3; ++i) {
        Step();
    }
    ASSERT_EQ(boss->Size(), 5);
    ASSERT_EQ(numbers().size(), 1u) << "the first number went as the second came";
    EXPECT_EQ(numbers()[0], boss->SizeEffect());
    EXPECT_EQ(boss->SizeEffect()->GetValue(), 5);

    boss->RemoveProc();
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(boss->SizeEffect(), nullptr);
}

TEST_F(BoardEffectCallsTest, TheLastBossGathersItselfAndHidesItUnderAMovie) {
    Lay({"012", "120"});
    BlockObjectBoss* boss = LayBoss({-1, 0});
    // Has to come after LayBoss, which sets the limit to 50. With 3, a single neighbour's burst (1
    // + 2) is enough to make the boss burst.
    explosionSize.SetBossBlockExplosionSize(3);
    boss->IsLastBoss(true);
    Start();
    BurstNextTo(*boss, 0, 0);
    EXPECT_EQ(Active(EEffect::CrashReadyBoss), 0) << "not before the burst starts";
    // Reaching the size does not start the burst at once, so the test steps on until the boss is
    // in its burst animation.
    for (int i = 0; i < 200 && !boss->IsAnimeState(EBlockAnime::ExplosionSpecial); ++i) {
        Step();
    }
    ASSERT_TRUE(boss->IsAnimeState(EBlockAnime::ExplosionSpecial));
    ASSERT_EQ(Active(EEffect::CrashReadyBoss), 1);
    EffectObject* ready = boss->CrashReadyBossEffect();
    ASSERT_EQ(ready, Pool(EEffect::CrashReadyBoss).Objects()[0]);
    EXPECT_EQ(ready->Target(), &boss->Owner());

    auto* particles = ready->Owner().GetComponentInChildren<engine::ParticleSystem>();
    auto* drawn = ready->Owner().GetComponentInChildren<engine::ParticleSystemRenderer>();
    ASSERT_TRUE(particles && drawn);
    // Goes through the movie and out of it again, so a pause that is never lifted fails too.
    for (bool movie : {true, false}) {
        SCOPED_TRACE(movie);
        board->SetMovieSkillProperty(movie);
        EXPECT_EQ(ready->IsPause(), movie);
        EXPECT_EQ(particles->IsPaused(), movie);
        EXPECT_EQ(drawn->Enabled(), !movie);
        EXPECT_EQ(boss->Animator().Enabled(), !movie);
    }
}

TEST_F(BoardEffectCallsTest, AMovieFadesEveryBlockAndReachesEveryEffect) {
    Lay({"012", "120"});
    Start();
    auto* warning = static_cast<Effect::EffectBossEntry*>(
        boardEffects->Create(EEffect::BossEntryEffect, {1, 1, 0}));
    // The cast keeps a null pointer null, so checking after it still catches a failed creation.
    ASSERT_NE(warning, nullptr);
    auto alpha = [](const BlockObject& block) {
        engine::MaterialPropertyBlock properties;
        block.Renderer()->Info().front().renderer->GetPropertyBlock(properties);
        // The fallback of -1 matches neither expected value, so a block whose alpha was never set
        // fails in both rounds.
        return properties.GetFloat("_Alpha").value_or(-1);
    };
    for (bool movie : {true, false}) {
        SCOPED_TRACE(movie);
        board->SetMovieSkillProperty(movie);
        for (const BlockObject* block : board->GetBlockList().List()) {
            // Under a movie the blocks fade to 77 / 255, about 0.3, and return to full alpha
            // afterwards.
            EXPECT_FLOAT_EQ(alpha(*block), movie ? 77.0f / 255.0f : 1.0f);
        }
        EXPECT_EQ(warning->IsMovie(), movie);
    }
}

class BoardBigBlockTest : public BoardEffectCallsTest {
protected:
    BoardBigBlockTest() : BoardEffectCallsTest(EGenerator::Real) {}
};

TEST_F(BoardBigBlockTest, TheBigBlockIsMaskedWhileItIsOnTheBoard) {
    Lay({"012", "120"});
    Start();
    BlockObject* big = realGenerator->CreateBig(4);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(Active(EEffect::BigBlock), 1);
    auto* mask = static_cast<Effect::EffectMask*>(Pool(EEffect::BigBlock).Objects()[0]);
    EXPECT_EQ(mask->Target(), &big->Owner());
    // The mask has to carry the big block's own base sprite, or its outline would not match the
    // block.
    EXPECT_EQ(mask->Mask()->GetSprite(), big->Sprite().GetSpriteBase());

    // It leaves as a dead block the generator takes away.
    big->SetFlag(EFlags::Dead);
    // Setting the flag removes nothing by itself; the block and its mask go while the board steps.
    Step(2);
    EXPECT_EQ(board->BigBlock(), nullptr);
    EXPECT_EQ(Active(EEffect::BigBlock), 0);

    // A block changed into the big block is masked once the change is made.
    BlockObject* changed = At(1, 1);
    ASSERT_NE(changed, nullptr);
    // The change has two stages: this call only reserves it, and ChangeProc carries it out. The
    // mask belongs to the second, since until then the block still has its old look.
    realGenerator->ChangeBigBlock(*changed);
    EXPECT_EQ(Active(EEffect::BigBlock), 0) << "only reserved";
    changed->ChangeProc();
    ASSERT_EQ(Active(EEffect::BigBlock), 1);
    EXPECT_EQ(Pool(EEffect::BigBlock).Objects()[0]->Target(), &changed->Owner());
}

class BoardSkillBandTest : public BoardEffectCallsTest {
protected:
    BoardSkillBandTest() : BoardEffectCallsTest(EGenerator::Real) {}

    static int Group(const BlockObject* block) {
        // A centre block reports its order itself; for other blocks the cast gives null and the
        // sprite is asked.
        if (const auto* center = dynamic_cast<const BlockObjectCenter*>(block)) {
            return center->SortingOrder();
        }
        // The generator's own blocks go undressed: the sprite's order is what its group takes.
        return block->Sprite().SortingOrder();
    }
};

// While a skill holds the board, every block sorts in the skill's band: the default orders above
// its base and the selected ones just above them; the boss's damage effect follows its boss.
TEST_F(BoardSkillBandTest, ASkillsBandReachesEveryBlockAndTheBlocksMadeWhileItHolds) {
    // The dot leaves the middle cell empty, which is where the centre block goes next.
    Lay({"0.1"});
    Start();
    // The real generator makes the characters; the others are laid beside them.
    BlockObject* center = Center(Cell(1, 0));
    BlockObject* bomb = Other(EBlockType::Bomb, Cell(1, 1));
    board->GetBlockList().Add(center);
    board->GetBlockList().Add(bomb);
    BlockObjectBoss* boss = LayBoss({3, 0});
    ASSERT_NE(boss->DamageEffect(), nullptr);
    // Asks the boss for its effect on every call instead of holding on to a pointer.
    auto damage = [&] {
        return boss->DamageEffect()
            ->Owner()
            .GetComponentInChildren<engine::SpriteRenderer>()
            ->SortingOrder();
    };
    BlockObject* chara = At(0, 0);
    BlockObject* target = At(2, 0);
    ASSERT_TRUE(chara && target);
    // Selected before the first band is set, so each row of the table covers a selected block
    // beside an unselected one.
    target->SelectSkillTarget(true);

    struct Case {
        int base;
        int chara, target, center, bomb, damage;
    };
    const int none = static_cast<int>(GameSortingOrder::InvalidOrder);
    // Within a band the offsets are fixed: centre 1, character 2, bomb 3, damage effect 4,
    // selected character 8. Base 620 thus gives 621, 622, 623, 624 and 628. Without a band the
    // first four sort at 1 to 4, but the selected one at 201.
    for (const Case& c : {Case{620, 622, 628, 621, 623, 624}, Case{650, 652, 658, 651, 653, 654},
                          Case{none, 2, 201, 1, 3, 4}}) {
        SCOPED_TRACE(c.base);
        board->ChangeBlocksSkillBaseSortingOrder(c.base);
        EXPECT_EQ(Group(chara), c.chara);
        EXPECT_EQ(Group(target), c.target) << "a skill's target sorts as selected";
        EXPECT_EQ(Group(center), c.center);
        EXPECT_EQ(Group(bomb), c.bomb);
        EXPECT_EQ(damage(), c.damage);
    }

    // A timed skill's band holds for the blocks made and changed while it is in force, and ends
    // with it.
    BlockGenerator::SkillActiveReplenish active;
    active.isSkillActive = true;
    active.skillBaseSortingOrder = GameSortingOrder::SkillCommonBlock02;
    // The generator and the board are each told the band, and further down each is told that it
    // has ended.
    realGenerator->SkillActiveInfoChanged(active);
    board->SetSkillActiveSortingOrder(active.skillBaseSortingOrder);
    BlockObject* made = realGenerator->CreateCharaBlock(0, 1, 1);
    ASSERT_NE(made, nullptr);
    // A character sits 2 above its band's base, as in the table, so 632 belongs to a base of 630.
    EXPECT_EQ(Group(made), 632);
    // The cast is valid because Lay put a character in this cell. Passing no order of its own
    // leaves the block in the active band.
    realGenerator->ChangeCharaBlockImmediate(*static_cast<BlockObjectChara*>(chara), 2,
                                             GameSortingOrder::InvalidOrder);
    EXPECT_EQ(Group(chara), 632) << "a change keeps the block in the band";
    realGenerator->SkillActiveInfoChanged({});
    board->SetSkillActiveSortingOrder(GameSortingOrder::InvalidOrder);
    // Blocks made or changed during the skill must not keep its order, so both are back at the
    // default 2.
    EXPECT_EQ(Group(made), 2);
    EXPECT_EQ(Group(chara), 2);
}

// A skill's button drops the player's selection to the board's default band, so the skill's movie
// and fade cover it; the other blocks keep their orders.
TEST_F(BoardSkillBandTest, ASkillButtonDropsTheSelectionUnderTheMovie) {
    Lay({"000", "111"});
    Start();
    BlockObject* first = At(0, 0);
    BlockObject* second = At(1, 0);
    BlockObject* other = At(0, 1);
    ASSERT_TRUE(first && second && other);
    // Both blocks come from the row of equal characters, so the second can join the first in one
    // chain.
    board->SelectBlock(ESelecter::Player, first, BlockManager::EChain::Next, false);
    board->SelectBlock(ESelecter::Player, second, BlockManager::EChain::Next, false);
    ASSERT_EQ(Player().Count(), 2);
    ASSERT_EQ(Group(first), static_cast<int>(GameSortingOrder::BlockSelectCharaBase));

    board->SetSelectDeleteBlockDefaultSortingOrder();
    // This is the selected offset of 8 again, now counted from 0, so the pair still sorts above
    // the unselected characters at 2.
    EXPECT_EQ(Group(first), 8) << "selected, from base 0: below the movie at 100";
    EXPECT_EQ(Group(second), 8);
    EXPECT_EQ(Group(other), static_cast<int>(GameSortingOrder::BlockDefaultCharaBase));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
