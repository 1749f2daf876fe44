/*
 * Checks the small copy of a block that flies off, to the next block of a chain or, for a tap, to
 * a spread point. SetMiniBlockInfo writes the flight into the block's record, and StartMiniBlock
 * hands it to an effect, after which the flight is spent and a second start sends nothing.
 * MiniEffect supplies such an effect from a small pool, and stepping the pool moves it. A chain
 * flight stays known to its block as the flying one, while a tap flight does not.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Effect/EasePosition.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// The tiny board with mini-block tuning: tapped blocks fly 0.6 s to a point spread by 0.8, chain
// blocks land 0.1 s after the next block's deletion.
class MiniBlockTest : public BoardFixture {
protected:
    MiniBlockTest() {
        // The search strings have to match the tuning text exactly. The size scales are spread
        // apart, so that a test can tell the scale of size 1 from that of size 3.
        const std::string manager = TinyTuning::Replace(
            TinyTuning::Replace(TinyTuning::kManager, R"("needChainCount":3,)",
                                R"("needChainCount":3,"miniBlockMoveTime":0.6,)"
                                R"("miniBlockDelayTime":0.1,"miniBlockRand":0.8,)"),
            R"("sizeScale":[{"param":[1.0,0.1]}])", R"("sizeScale":[{"param":[1.0,0.5,0.7,0.9]}])");
        tuning = BoardTuning::Parse(manager, TinyTuning::Types(), TinyTuning::kGenerator);
        board->Init(tuning.managerParam, effects, generator);
    }

    // A pool of one mini-block sprite, as the play's effects make them.
    Effect::EffectBlockSprite* MiniEffect(engine::Vec3 at) {
        // Built at the first call and kept, so later calls draw further effects from the same
        // pool. The cast below relies on template 0 being an EffectBlockSprite.
        if (!pools) {
            auto* sprite = engine::SceneObject::Create("Mini");
            sprite->SetActive(false);
            sprite->AddComponent<engine::SpriteRenderer>();
            sprite->AddComponent<Effect::EasePosition>();
            auto* miniTemplate = sprite->AddComponent<Effect::EffectBlockSprite>();
            miniTemplate->SetTemplate(4, 1, Effect::EffectObject::BaseSortingOrder::BlockFront);
            miniTemplate->InitTemplateProperty();
            pools = engine::SceneObject::Create("minis")->AddComponent<Effect::EffectManagerBase>();
            pools->SetTemplates({miniTemplate});
            pools->Init();
        }
        auto* effect = static_cast<Effect::EffectBlockSprite*>(pools->Pools().Create(0));
        effect->Trans().SetLocalPosition(at);
        return effect;
    }

    BlockList ChainOfThree() {
        BlockList list;
        // Size 3 on the first block lets a test see that the flying copy is scaled as size 1.
        list.Add(Chara(0, {0, 0}, 3));
        list.Add(Chara(0, {1, 0}));
        list.Add(Chara(0, {2, 0}));
        return list;
    }

    // Null until the first MiniEffect call, which has to come before a test steps the pool.
    Effect::EffectManagerBase* pools = nullptr;
};

TEST_F(MiniBlockTest, ABlockSetUpAgainByAChangeForgetsItsFlight) {
    BlockList list = ChainOfThree();
    // The change comes while a flight is still waiting, so an old destination would show if the
    // new setup kept it.
    board->SetMiniBlockInfo(*list.Item(0), 0, list);
    ASSERT_TRUE(list.Item(0)->IsMiniBlockEnalble());
    auto* chara = dynamic_cast<BlockObjectChara*>(list.Item(0));
    ASSERT_NE(chara, nullptr);
    board->ChangeCharaBlockImmediate(*chara, 1, GameSortingOrder::InvalidOrder);
    EXPECT_FALSE(chara->IsMiniBlockEnalble());
    EXPECT_EQ(chara->MiniInfo().DestBlock(), nullptr);
}

TEST_F(MiniBlockTest, ChainBlocksFlyToTheNextBlockAndTheLastSendsNone) {
    BlockList list = ChainOfThree();
    for (bool fever : {false, true}) {
        if (fever) {
            board->StartFever();
        }
        // The delete interval, 0.08 s or 0.05 s in fever, plus the delay of 0.1 s: 0.18 s and 0.15
        // s.
        const float moveTime = (fever ? 0.05f : 0.08f) + 0.1f;
        for (int i = 0; i < list.Count(); ++i) {
            // Clears the first pass's record, so that the fever pass cannot succeed on old values.
            list.Item(i)->MiniInfo().ResetParam();
            board->SetMiniBlockInfo(*list.Item(i), i, list);
        }
        for (int i = 0; i < 2; ++i) {
            const BlockMiniInfo& info = list.Item(i)->MiniInfo();
            EXPECT_TRUE(list.Item(i)->IsMiniBlockEnalble());
            EXPECT_EQ(info.Type(), BlockMiniInfo::MiniType::Chain);
            EXPECT_EQ(info.DestBlock(), list.Item(i + 1));
            EXPECT_EQ(info.SortingOrder(), 3 - i) << "earlier blocks draw over later ones";
            EXPECT_FLOAT_EQ(info.MoveTime(), moveTime)
                << "the current delete interval, fever " << fever;
            EXPECT_EQ(info.Effect(), nullptr);
        }
        const BlockObject& first = *list.Item(0);
        ASSERT_EQ(first.Size(), 3);
        EXPECT_FLOAT_EQ(first.MiniInfo().Scale(), first.Scale().CalcSizeScale(1));
        EXPECT_NE(first.MiniInfo().Scale(), first.Scale().CalcSizeScale(first.Size()))
            << "a mini block is the size-1 copy, whatever the block's size";
        EXPECT_FALSE(list.Item(2)->IsMiniBlockEnalble()) << "nothing after the last block";
    }
}

TEST_F(MiniBlockTest, TappedBlockFliesToTheSpreadPointDrawnXThenY) {
    BlockObject* block = Chara(1, {0, 0});
    const engine::Vec3 hud{4, 7, -2};
    for (std::uint64_t seed : {3u, 11u, 40u}) {
        engine::Random::SeedShared(seed);
        board->SetMiniBlockInfo(*block, 5, hud);
        // A second source with the same seed repeats the board's draws, x first and then y;
        // drawing them in the other order would fail here. A draw of 0.75 moves the point by 0.25
        // * 0.8 = 0.2, and the largest shift is 0.4.
        engine::Random replay(seed);
        const float r1 = replay.Range(0.0f, 1.0f);
        const float r2 = replay.Range(0.0f, 1.0f);
        const BlockMiniInfo& info = block->MiniInfo();
        EXPECT_EQ(info.Type(), BlockMiniInfo::MiniType::Tap);
        EXPECT_FLOAT_EQ(info.DestPos().x, hud.x + (r1 - 0.5f) * 0.8f) << seed;
        EXPECT_FLOAT_EQ(info.DestPos().y, hud.y + (r2 - 0.5f) * 0.8f) << seed;
        EXPECT_FLOAT_EQ(info.DestPos().z, hud.z) << "depth is not spread";
        EXPECT_LE(std::abs(info.DestPos().x - hud.x), 0.4f);
        EXPECT_LE(std::abs(info.DestPos().y - hud.y), 0.4f);
        EXPECT_EQ(info.SortingOrder(), 5);
        EXPECT_FLOAT_EQ(info.MoveTime(), 0.6f);
        EXPECT_FLOAT_EQ(info.Scale(), 0.375f);
        EXPECT_EQ(info.DestBlock(), nullptr);
    }
}

TEST_F(MiniBlockTest, StartedChainMiniBlockIsAimedAtUntilItLands) {
    BlockList list = ChainOfThree();
    for (int i = 0; i < list.Count(); ++i) {
        board->SetMiniBlockInfo(*list.Item(i), i, list);
    }
    BlockObject& first = *list.Item(0);
    first.Owner().GetTransform().SetLocalRotation(engine::Quat::FromEuler({0, 0, 30}));
    const float scale = first.MiniInfo().Scale();
    auto* effect = MiniEffect({0, 0, 0});
    first.StartMiniBlock(effect);
    first.StartMiniBlock(nullptr);  // no effect to hand over: nothing changes

    EXPECT_EQ(first.MiniInfo().Effect(), &effect->Owner()) << "kept as the block's flying one";
    EXPECT_EQ(first.MiniInfo().DestTrans(), &effect->Trans());
    EXPECT_EQ(first.MiniInfo().DestBlock(), nullptr);
    EXPECT_FLOAT_EQ(effect->Trans().LocalScale().x, scale);
    EXPECT_NEAR(effect->Trans().LocalRotation().ToEuler().z, 30, 1e-3f);
    const auto* renderer = effect->Owner().GetComponent<engine::SpriteRenderer>();
    // The 3 is the order that the record holds for the first of three blocks, 3 - 0.
    EXPECT_EQ(renderer->SortingOrder(), static_cast<int>(GameSortingOrder::EffectUIFront) + 3);
    EXPECT_FALSE(first.IsMiniBlockEnalble()) << "the flight is spent";
    auto* again = MiniEffect({0, 0, 0});
    first.StartMiniBlock(again);
    EXPECT_EQ(first.MiniInfo().Effect(), &effect->Owner()) << "a spent flight sends nothing";
    EXPECT_NE(again->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder(),
              renderer->SortingOrder());

    // Straight towards the next block, which is where it is.
    pools->UpdateState(0.09f);
    // The flight lasts 0.18 s, so 0.09 s is half of the way from 0 to 1. The next 0.1 s runs past
    // its end, and the effect stops on the block.
    EXPECT_NEAR(effect->Trans().LocalPosition().x, 0.5f, 1e-4f);
    pools->UpdateState(0.1f);
    EXPECT_NEAR(effect->Trans().LocalPosition().x, 1, 1e-4f);
    EXPECT_FALSE(list.Item(1)->IsMiniBlockEnalble()) << "the landing ends the next one's record";
}

TEST_F(MiniBlockTest, StartedTapMiniBlockMovesToThePointAndFreesTheRecord) {
    BlockObject* block = Chara(1, {0, 0});
    board->SetMiniBlockInfo(*block, 1, engine::Vec3{3, 3, 0});
    // Copied before the start, since StartMiniBlock ends the record.
    const engine::Vec3 dest = block->MiniInfo().DestPos();
    auto* effect = MiniEffect({0, 0, 0});
    block->StartMiniBlock(effect);
    EXPECT_FALSE(block->IsMiniBlockEnalble());
    EXPECT_EQ(block->MiniInfo().Effect(), nullptr) << "a tap flight is no one's destination";
    EXPECT_FLOAT_EQ(effect->Trans().LocalScale().y, 0.375f);
    // 40 steps at 60 a second are about 0.67 s, enough for the flight of 0.6 s.
    for (int i = 0; i < 40; ++i) {
        pools->UpdateState(kDt);
    }
    EXPECT_NEAR(effect->Trans().LocalPosition().x, dest.x, 1e-3f);
    EXPECT_NEAR(effect->Trans().LocalPosition().y, dest.y, 1e-3f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
