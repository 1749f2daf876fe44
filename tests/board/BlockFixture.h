/*
 * Builds complete blocks for the board's tests and records what they report. The constructor
 * prepares the shared parameters from the tiny tuning; Chara, Center and Other then choose a
 * parameter object and pass it to MakeBlock, which assembles the components and runs the setup
 * calls. Deletions and size changes reach the fixture through callbacks and gather in two lists.
 * Time moves for a block only when a test calls Update, which steps that block alone and neither
 * the harness nor the physics world.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockEffectRecorder.h"
#include "Scenes/Game/Blocks/BlockExplosionSize.h"
#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "Scenes/Game/Blocks/BlockInitParam.h"
#include "Scenes/Game/Blocks/BlockObjectCenter.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/BlockScale.h"
#include "engine/physics/null_physics_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/harness.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {

// Blocks of the tiny board (3 characters, explosion size 5, cap 99) on the null physics, set up
// in the generator's order. Character 0 also chains with character 2.
class BlockFixture : public ::testing::Test {
protected:
    static constexpr int kCharaNum = 3;
    static constexpr float kDt = 1.0f / 60.0f;

    // A derived fixture can pass another driver to run the same blocks on different physics. The
    // members' own initialisers have finished before this body runs, so tuning is already there to
    // read.
    explicit BlockFixture(
        std::unique_ptr<engine::PhysicsDriver> driver = engine::MakeNullPhysicsDriver())
        : world{harness.GetRuntime(), std::move(driver)} {
        gameParam.Init(tuning.managerParam);
        explosionSize.Init(tuning.managerParam.GetBlockBaseParam(), tuning.typeParams);
        for (int i = 0; i < kCharaNum; ++i) {
            BlockSkillParam skill;
            if (i == 0) {
                skill.InitActionChange(std::nullopt, {2});
            }
            charaParams.push_back(std::make_unique<BlockInitParamChara>(
                base(), gameParam, EBlockType::Chara, "chara" + std::to_string(i), i, "cat", false,
                skill));
        }
    }

    // The bodies come before BlockPhysics and BlockScale, and the block object comes last, since
    // it works through the components already on its node. The callbacks and dependencies are set
    // before Init, so they are in place for whatever the later steps report.
    template <class T = BlockObject>
    T* MakeBlock(const BlockInitParam& param, engine::Vec2 pos, int size = 1) {
        auto* o = engine::SceneObject::Create("block");
        if (dress) {
            dress(*o, param.BlockType());
        }
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::PolygonCollider2D>()->SetPoints(
            tuning.typeParams.GetParam(param.BlockType()).ColliderPoints());
        o->AddComponent<BlockPhysics>();
        o->AddComponent<BlockScale>();
        T* block = o->AddComponent<T>();
        block->CreateInit(kCharaNum);
        // Both callbacks hold the fixture's address, so a block must not report after the fixture
        // has gone. A block that reports twice is listed twice.
        block->SetDelegete([this](BlockObject& b) { deleted.push_back(&b); },
                           [this](BlockObject& b) { sizeChanged.push_back(&b); });
        block->SetDepend(explosionSize, *effectManager);
        block->InitSize();
        block->SetUpdateState(true);
        block->InitPos(pos);
        block->Init(param, tuning.typeParams.GetParam(param.BlockType()));
        // Runs after Init, when the block already has its kind; size 1 skips the call.
        if (size != 1) {
            block->SetSizeReplenish(size);
        }
        return block;
    }

    // The index must be 0 to 2, as it is not checked before the vector is read.
    BlockObjectChara* Chara(int charaIndex, engine::Vec2 pos, int size = 1) {
        auto* block = MakeBlock<BlockObjectChara>(
            *charaParams[static_cast<std::size_t>(charaIndex)], pos, size);
        block->UpdateTouchRadius(false);
        return block;
    }
    // All centre blocks made here share the one centerParam, unlike Other, which makes a parameter
    // object for each call.
    BlockObjectCenter* Center(engine::Vec2 pos = {0, 0}) {
        return MakeBlock<BlockObjectCenter>(centerParam, pos);
    }
    BlockObject* Other(EBlockType type, engine::Vec2 pos) {
        // Held by pointer, so earlier parameter objects stay where they are when the vector grows
        // and references given to older blocks remain good.
        otherParams.push_back(
            std::make_unique<BlockInitParam>(base(), gameParam, type, BlockOrder::OtherOrder));
        return MakeBlock(*otherParams.back(), pos);
    }

    // Each frame is 1/60 s, so 12 frames make 0.2 s.
    void Update(BlockObject* block, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            block->UpdateState(kDt);
        }
    }

    const BlockBaseParam& base() const { return tuning.managerParam.GetBlockBaseParam(); }

    // Declaration order counts here: world needs the harness's runtime, and centerParam's
    // initialiser calls base(), which reads tuning.
    engine::testing::Harness harness;
    engine::Physics2D world;
    BoardTuning tuning = TinyTuning::Make();
    BlockGameParam gameParam;
    BlockExplosionSize explosionSize;
    BlockEffectRecorder effects;
    // What blocks made next show their effects through: the record, unless a test swaps it.
    BlockEffectManager* effectManager = &effects;
    std::vector<std::unique_ptr<BlockInitParamChara>> charaParams;
    BlockInitParam centerParam{base(), gameParam, EBlockType::Center, BlockOrder::OtherOrder};
    std::vector<std::unique_ptr<BlockInitParam>> otherParams;
    // These pointers only identify blocks and do not own them.
    std::vector<BlockObject*> deleted;
    std::vector<BlockObject*> sizeChanged;
    // Adds the presentation's components to each new block object before its board components.
    std::function<void(engine::SceneObject&, EBlockType)> dress;
};

}  // namespace Zavel::Scenes::Game::Blocks
