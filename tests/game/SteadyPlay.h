#pragma once

#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/framework/SoundFixture.h"
#include "tests/game/CharaPictures.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/StageMapPack.h"

namespace Zavel::Scenes::Game {

// The app's Game scene in free play, headless: the scene change with a stage-map pack, the
// registered manager template on the shipped tuning (board, effects, HUD, skills, touch, sound,
// record) and Box2D, with no render system. The board is grown to a given count by the
// generator's own support-block path and left to come to rest, so every later frame is one of
// a player's between chains.
class SteadyPlay : public framework_test::SoundSetUp, public GameSceneFixture {
public:
    // Longer than any run of frames measured, so the time never runs out under them.
    static constexpr int kSeconds = 3600;

    SteadyPlay() {
        GameScene::Register(h.GetRuntime().Scenes());
        engine::Random::SeedShared(43);
        PlaySeed::Set(43);
        OfferCharaPictures(shelf);
    }
    void TestBody() override {}

    GameManagerSingle* Manager() {
        return Scene() ? dynamic_cast<GameManagerSingle*>(Scene()->GetGameManager()) : nullptr;
    }
    int BlockCount() { return Manager()->BlockManager()->GetBlockList().Count(); }

    // Loads the play, waits for free play, grows the board to `blocks` (the Center counted) and
    // steps until it is at rest; false when the play or the blocks never came.
    bool Start(int blocks) {
        using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
        if (!LoadGame(StageMapPack(MissionStage({{Condition::score, "100000000"}}, kSeconds))) ||
            !Manager()) {
            return false;
        }
        GameManagerSingle& manager = *Manager();
        // Bounded by the wall clock, as the start may wait on loads off the main thread.
        if (!TestSupport::StepUntilLoaded(h, [&] {
                return manager.State() == GameManagerSingle::EState::Move &&
                       manager.WaitBlockMove();
            })) {
            return false;
        }
        // A few a frame, so that they come in one after another as support blocks do rather
        // than all on one spot.
        Blocks::BlockManager& board = *manager.BlockManager();
        for (int frame = 0; frame < 600 && BlockCount() < blocks; ++frame) {
            for (int i = std::min(4, blocks - BlockCount()); i > 0; --i) {
                board.AddCharaBlock(-1, 1);
            }
            h.StepFrames(1);
        }
        // The new blocks fall in and the field force packs them round the Center until the pile
        // comes to rest and sleeps: a bigger pile takes longer, and a frame of a settling pile
        // is another frame than a resting one.
        h.StepUntil([this] { return AwakeBlocks() == 0; }, 60 * 90);
        return BlockCount() == blocks && manager.State() == GameManagerSingle::EState::Move;
    }

    int AwakeBlocks() {
        const auto& list = Manager()->BlockManager()->GetBlockList().List();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto* block) {
            const engine::Rigidbody2D* body = block->Physics().Body();
            return body && body->IsAwake();
        }));
    }

    engine::Physics2D physics{h.GetRuntime(), engine::MakeBox2DDriver()};
};

}  // namespace Zavel::Scenes::Game
