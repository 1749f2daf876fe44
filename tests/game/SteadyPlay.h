#pragma once

#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/ESelecter.h"
#include "Scenes/Game/GameCoinManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/Parts/SkillPart.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "tests/framework/SoundFixture.h"
#include "tests/game/CharaPictures.h"
#include "tests/game/FindBelow.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/StageMapPack.h"
#include "tests/game/TouchPlayer.h"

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

    // The play's stage and deck: one challenge and the two characters; or a stage of two
    // challenges, which pays coins, whose deck adds a scene card with a passive that runs for
    // the whole play once used.
    enum class Deck { Plain, CoinsAndPassive };

    // Loads the play, waits for free play, grows the board to `blocks` (the Center counted) and
    // steps until it is at rest; false when the play or the blocks never came.
    bool Start(int blocks, Deck deck = Deck::Plain) {
        using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
        const auto pack =
            deck == Deck::Plain
                ? StageMapPack(MissionStage({{Condition::score, "100000000"}}, kSeconds))
                : StageMapPack(
                      MissionStage({{Condition::score, "100000000"}, {Condition::score, "2"}},
                                   kSeconds),
                      R"("sceneCardData1": {"sceneCardId": "scene01", "rarity": 3, "rank": 1,
                         "skillData": {"cost": 8, "selectType": "None",
                                       "actionType": "PassiveExplosionBuff",
                                       "actionParamJson":
                                           "{\"addExplosionSize\": 1, \"skillTime\": 3600}"}},)");
        if (!LoadGame(pack) || !Manager()) {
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

    // A busy frame's play, after `Start` with `Deck::CoinsAndPassive`: the scene card's
    // passive tapped on at its HUD button and running, and a finger held on a chain, so that its
    // line is drawn; false when either never came.
    bool HoldAChainUnderThePassive() {
        busy = Manager();
        coins = dynamic_cast<GameCoinManager*>(busy->CoinManager());
        auto* skills = dynamic_cast<SkillPart*>(busy->SkillManager());
        const int passive = skills ? skills->GetSceneCardSkillIndex(0) : -1;
        if (passive < 0 || !coins) {
            return false;
        }
        skills->SetGaugeRate(passive, 100);
        h.StepFrames(60);
        engine::SceneObject* button = FindBelow(nullptr, "Scene00Button");
        if (!button || !busy->UIManager()->IsEnableSceneSkillButton(0)) {
            return false;
        }
        const engine::Vec3 at =
            engine::Camera::Main()->WorldToScreenPoint(button->GetTransform().Position());
        h.Tap(0, {at.x, at.y});
        if (!h.StepUntil([&] { return PassiveRunning() && busy->WaitBlockMove(); }, 60 * 10)) {
            return false;
        }
        TouchPlayer player(h, *busy->BlockManager());
        const std::vector<Blocks::BlockObject*> chain = player.FindChain();
        if (chain.size() < 2) {
            return false;
        }
        player.Hold(chain);
        return IsBusy();
    }
    // The chain still held and the passive still running.
    bool IsBusy() const {
        return busy->BlockManager()->GetSelectList(ESelecter::Player).Count() >= 2 &&
               PassiveRunning();
    }
    // The passive raises the shipped explosion size of 7 while it runs.
    bool PassiveRunning() const {
        const auto& blocks = busy->BlockManager()->GetBlockList();
        return blocks.Count() > 0 && blocks.Item(0)->GetExplosionSize() == 8;
    }
    // Keeps coins in the air: when none flies, the coin manager pays a block of the board as
    // it pays a rewarded block, and its coins set off for the HUD.
    void KeepCoinsFlying() {
        const auto& blocks = busy->BlockManager()->GetBlockList();
        if (coins->Pool().GetActiveCount() == 0 && blocks.Count() > 1) {
            coins->AddCoin(*blocks.Item(1), false);
        }
    }
    int FlyingCoins() const { return coins->Pool().GetActiveCount(); }

    int AwakeBlocks() {
        const auto& list = Manager()->BlockManager()->GetBlockList().List();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto* block) {
            const engine::Rigidbody2D* body = block->Physics().Body();
            return body && body->IsAwake();
        }));
    }

    engine::Physics2D physics{h.GetRuntime(), engine::MakeBox2DDriver()};

private:
    // The play and its coins while busy, looked up once: a lookup by name allocates.
    GameManagerSingle* busy = nullptr;
    GameCoinManager* coins = nullptr;
};

}  // namespace Zavel::Scenes::Game
