/*
 * Plays a seeded character-stage pack and watches the mini-block sprites that deleted blocks send
 * off, both in each block's own record and in the effect pool. The fixture registers a template
 * for each effect kind, Play loads the pack, and a touch driver then releases a chain or taps one
 * block. The records are checked straight after the touch, and stepping frames lets the flights
 * start and land. A derived fixture turns mini blocks off in the board's tuning and expects a
 * released chain to send nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/SinglePlayFixture.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockMiniInfo;
using Blocks::BlockObject;
using EEffect = GameEffectManager::EEffect;

// Copies the whole file through its stream buffer. A file that fails to open gives an empty
// string, not an exception.
std::string ReadBoardFile(const char* name) {
    std::ifstream in(engine::AppPaths::ContentDirectory() / "board" / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A seeded character-stage play at rest whose effects make mini-block sprites, so that deleted
// blocks send theirs off.
class MiniBlockFlightTest : public SinglePlayFixture {
protected:
    // Templates are pushed in the order of the effect kinds, so a template's place in the list is
    // its kind's number.
    void prepare(GameManagerSingle& manager) override {
        SinglePlayFixture::prepare(manager);
        std::vector<const Effect::EffectObject*> templates;
        for (int kind = 0; kind < GameEffectManager::EffectNum; ++kind) {
            auto* object = engine::SceneObject::Create("effect" + std::to_string(kind));
            object->SetActive(false);
            Effect::EffectObject* effect = nullptr;
            // The mini-block kind alone gets a sprite renderer and the sprite effect; the other
            // kinds get a plain effect that fills their place in the list.
            if (kind == static_cast<int>(EEffect::MiniBlock)) {
                object->AddComponent<engine::SpriteRenderer>();
                effect = object->AddComponent<Effect::EffectBlockSprite>();
            } else {
                effect = object->AddComponent<Effect::EffectObject>();
            }
            effect->SetTemplate(20, 1, Effect::EffectObject::BaseSortingOrder::BlockFront);
            effect->InitTemplateProperty();
            templates.push_back(effect);
        }
        manager.EffectManager()->SetTemplates(templates);
    }

    // The seed goes in before the pack loads, so that the first fill repeats from run to run;
    // ReleaseChain counts on that fill holding a long enough chain.
    void Play() {
        PlaySeed::Set(5);
        LoadPackAtRest(CharaStagePack(60));
    }
    // Takes the first match in the board's list order, or null when no selectable character block
    // is left, so callers assert on it.
    BlockObject* FreeCharaBlock() const {
        for (BlockObject* block : board->GetBlockList().List()) {
            if (block->IsCharaBlock() && block->IsSelectOK()) {
                return block;
            }
        }
        return nullptr;
    }
    std::vector<BlockObject*> ReleaseChain() {
        Blocks::TouchDriver touch(*board);
        const int need = board->NeedChainCount();
        std::vector<BlockObject*> chain = FindChain(*board, need);
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and returns an empty list for the caller to stop on.
        if (static_cast<int>(chain.size()) < need) {
            ADD_FAILURE() << "the seeded first fill leaves chains";
            return {};
        }
        DrawChain(touch, *board, chain, need);
        // Copied while the touch is still down: the result is what the board itself selected, in
        // its order, and it stays usable after the release.
        chain = board->GetSelectList(ESelecter::Player).List();
        touch.Up();
        return chain;
    }
    int MiniBlocksFlying() { return Manager()->EffectManager()->Pools().Pool(0).ObjectCount(); }
};

TEST_F(MiniBlockFlightTest, AChainFliesEachMiniBlockToTheNextBlockAndTheLastSendsNone) {
    Play();
    const std::vector<BlockObject*> chain = ReleaseChain();
    ASSERT_EQ(chain.size(), 3u);
    // Only the first two of three have a next block. Block 0 sorts at 3 and block 1 at 2, so an
    // earlier mini block has the higher order.
    for (int i = 0; i < 2; ++i) {
        const BlockMiniInfo& info = chain[static_cast<std::size_t>(i)]->MiniInfo();
        EXPECT_EQ(info.Type(), BlockMiniInfo::MiniType::Chain) << i;
        EXPECT_EQ(info.SortingOrder(), 3 - i);
    }
    EXPECT_EQ(chain[0]->MiniInfo().DestBlock(), chain[1]);
    EXPECT_EQ(chain[1]->MiniInfo().DestBlock(), chain[2]);
    EXPECT_FALSE(chain[2]->IsMiniBlockEnalble());

    // Each deletion sends its block's mini block off; the first one is then aimed at.
    int flying = 0;
    // Both results are gathered over all frames, since the pool is empty again by the end and a
    // last look would miss the flights.
    bool reached = false;
    for (int frame = 0; frame < 180; ++frame) {
        h.StepFrames(1, kDt);
        flying = std::max(flying, MiniBlocksFlying());
        reached = reached || chain[0]->MiniInfo().Effect() != nullptr;
    }
    EXPECT_TRUE(reached) << "the effect reached the block";
    EXPECT_EQ(flying, 2) << "the first two overlap on their way";
    EXPECT_EQ(MiniBlocksFlying(), 0) << "every mini block landed";
}

TEST_F(MiniBlockFlightTest, ATappedBlockFliesToItsCardWhileItsGaugeFillsElseToTheFeverGauge) {
    for (bool addGauge : {true, false}) {
        SCOPED_TRACE(addGauge ? "card" : "fever gauge");
        // Set before Play, and each round loads its own play, so block pointers from the first
        // round are not carried into the second.
        skills.addGauge = addGauge;
        Play();
        BlockObject* block = FreeCharaBlock();
        ASSERT_NE(block, nullptr);
        // The card's x depends on the character: index 2 aims at (12, 20, 0). The fever gauge is
        // one fixed point for all characters.
        const engine::Vec3 target =
            addGauge ? engine::Vec3{10.0f + static_cast<float>(block->CharaIndex()), 20, 0}
                     : engine::Vec3{-10, 20, 0};
        Blocks::TouchDriver touch(*board);
        touch.Down(block->Pos());
        touch.Up();
        const BlockMiniInfo& info = block->MiniInfo();
        ASSERT_TRUE(info.IsEnable()) << "set as the tap is handled";
        EXPECT_EQ(info.Type(), BlockMiniInfo::MiniType::Tap);
        // The shipped spread is 0.5.
        EXPECT_LE(std::abs(info.DestPos().x - target.x), 0.25f);
        // The spread is shared between both sides of the target, so 0.5 allows 0.25 each way: a y
        // target of 20 accepts 19.75 to 20.25.
        EXPECT_LE(std::abs(info.DestPos().y - target.y), 0.25f);
        EXPECT_FLOAT_EQ(info.Scale(), 0.375f);
        int flying = 0;
        for (int frame = 0; frame < 30; ++frame) {
            h.StepFrames(1, kDt);
            flying = std::max(flying, MiniBlocksFlying());
        }
        EXPECT_EQ(flying, 1) << "the tap sent one mini block";
        EXPECT_FALSE(block->IsMiniBlockEnalble()) << "a started tap flight frees the record";
    }
}

// The shipped board, its character blocks made without mini blocks.
class NoMiniBlockTest : public MiniBlockFlightTest {
protected:
    // The constructor runs before the fixture's SetUp, so the changed tuning is in place before a
    // play is loaded.
    NoMiniBlockTest() {
        std::string types = ReadBoardFile("block_type_params.json");
        // Each replacement removes its own match, so the search ends. The match is on exact text,
        // with one space after the colon.
        for (auto at = types.find(R"("enableMiniBlock": true)"); at != std::string::npos;
             at = types.find(R"("enableMiniBlock": true)")) {
            // 23 is the length of the matched text, quotes, colon and space included.
            types.replace(at, 23, R"("enableMiniBlock": false)");
        }
        boardTuning = Blocks::BoardTuning::Parse(ReadBoardFile("block_manager_param.json"), types,
                                                 ReadBoardFile("block_generator_param.json"));
    }
};

TEST_F(NoMiniBlockTest, AKindWithoutMiniBlocksSendsNone) {
    Play();
    const std::vector<BlockObject*> chain = ReleaseChain();
    // Without this an empty chain would pass the loop below with nothing checked.
    ASSERT_FALSE(chain.empty());
    for (const BlockObject* block : chain) {
        EXPECT_FALSE(block->IsMiniBlockEnalble());
    }
    int flying = 0;
    for (int frame = 0; frame < 90; ++frame) {
        h.StepFrames(1, kDt);
        flying = std::max(flying, MiniBlocksFlying());
    }
    EXPECT_EQ(flying, 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
