#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameManagerTemplate.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/texture_codec.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/TouchPlayer.h"
#include "tests/support/expect_pixel.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockObject;
using EState = GameManagerSingle::EState;

// The app's own Game scene with the app's physics (its camera, the registered manager template with
// the real board, HUD, touch, coins, sound and record on the shipped tuning), drawn in software and
// played by touches at screen points.
class GamePlayAppTest : public GameSceneFixture {
protected:
    GamePlayAppTest() {
        GameScene::Register(h.GetRuntime().Scenes());
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
        // The play's seed reaches the shared generator as the manager starts; what the scene's
        // set-up draws before that is seeded here, so earlier tests leave no trace.
        engine::Random::SeedShared(41);
        PlaySeed::Set(41);
        // The placeholder pictures of the pack's two characters, as their downloaded bundles
        // would leave them in the batch-load cache.
        for (const auto& picture : Tools::BoardArt::MakePictures(Tools::BoardArt::ParseArtList(
                 "chara chara001 A d83a3a\nchara chara002 B 3a6ed8\n"))) {
            Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                           picture);
            ShelvePicture(*picture);
        }
    }

    // One picture as its downloaded bundle, which the scene's block load reads.
    void ShelvePicture(const engine::Texture& picture) {
        engine::SavePng(picture, shelf.Scratch().string());
        shelf.Add(picture.Name(), {{picture.Name() + ".png", engine::AssetType::Texture,
                                    *engine::ReadAllBytes(shelf.Scratch())}});
    }

    GameManagerSingle* Manager() {
        return Scene() ? dynamic_cast<GameManagerSingle*>(Scene()->GetGameManager()) : nullptr;
    }
    Blocks::BlockManager& Board() { return *Manager()->BlockManager(); }

    // Steps until the play is in free play with the board at rest.
    bool StepUntilPlayable() {
        return h.StepUntil(
            [this] { return Manager()->State() == EState::Move && Manager()->WaitBlockMove(); },
            60 * 20);
    }

    static engine::Vec2 ScreenOf(const BlockObject& block) { return TouchPlayer::ScreenOf(block); }
    static bool OnField(const BlockObject& block) { return TouchPlayer::OnField(block); }
    std::vector<BlockObject*> FindChain() { return TouchPlayer(h, Board()).FindChain(); }
    void Drag(const std::vector<BlockObject*>& chain) { TouchPlayer(h, Board()).Drag(chain); }

    // The first object of that name below `under` (every loaded root when null).
    static engine::SceneObject* FindBelow(engine::SceneObject* under, std::string_view name) {
        std::vector<engine::SceneObject*> open;
        if (under) {
            open.push_back(under);
        } else {
            for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
                open.push_back(root);
            }
        }
        while (!open.empty()) {
            engine::SceneObject* object = open.back();
            open.pop_back();
            if (object->Name() == name) {
                return object;
            }
            for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                open.push_back(object->Child(i));
            }
        }
        return nullptr;
    }
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Physics2D physics{h.GetRuntime(), engine::MakeBox2DDriver()};
};

TEST_F(GamePlayAppTest, AChainDrawnByTouchScoresOnTheHudAndTheTimeRunsOutIntoTheAfterState) {
    ASSERT_TRUE(LoadGame(CharaStagePack(12)));
    ASSERT_NE(Manager(), nullptr) << "the Game scene made the registered single-play manager";
    ASSERT_TRUE(StepUntilPlayable());
    // The field force gathers the blocks that came in last.
    h.StepFrames(90);
    EXPECT_GT(Board().GetBlockList().Count(), 20) << "the first fill put the board's blocks in";

    const std::vector<BlockObject*> chain = FindChain();
    ASSERT_GE(chain.size(), 3u) << "the seeded board holds a chain of one colour";
    Drag(chain);
    h.StepUntil([this] { return Manager()->ScoreManager()->NormalScore() > 0; }, 300);
    EXPECT_GT(Manager()->ScoreManager()->NormalScore(), 0)
        << "the chain drawn through the engine's touches was deleted and scored";
    const auto* record = dynamic_cast<const GameRecord*>(Manager()->GameRecord());
    ASSERT_NE(record, nullptr);
    const auto& chains = record->ChainNumDict().Entries();
    ASSERT_EQ(chains.size(), 1u) << "the play record holds the one chain";
    EXPECT_GE(chains.front().first, 3) << "the board's shortest chain";
    EXPECT_EQ(chains.front().second.Value(), 1);

    // The chain's explosion and what it set off have settled, and the HUD has counted up.
    h.StepUntil([this] { return Manager()->WaitBlockMove(); }, 300);
    h.StepFrames(120);
    const std::int64_t score = Manager()->ScoreManager()->NormalScore();
    engine::SceneObject* counter = FindBelow(nullptr, "LabelScore");
    counter = counter ? counter->Find("ScoreText") : nullptr;
    ASSERT_NE(counter, nullptr);
    const auto* count =
        counter->GetComponent<Common::UIComponents::UIDigitFixNumber::CountNumberLong>();
    EXPECT_EQ(count->GetValue(), score) << "the HUD was given the play's score";
    EXPECT_TRUE(h.StepUntil([&] { return count->GetDispValue() == score; }, 300))
        << "the HUD's score has counted up to the play's";

    h.StepFrames(1);
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "game_play_mid.png").string());
    // The HUD's frame: the score's plate in the header and the fever gauge's fill in the footer
    // (pixels from the lower left).
    TestSupport::ExpectPixel(*backend, 60, 1096, {0.05f, 0.06f, 0.1f, 1});
    TestSupport::ExpectPixel(*backend, 60, 98, {1.0f, 0.45f, 0.8f, 1});
    // Each character's blocks wear its placeholder picture: its colour beside the letter.
    const engine::Color charaColours[] = {{0.847f, 0.227f, 0.227f, 1}, {0.227f, 0.431f, 0.847f, 1}};
    for (int chara = 0; chara < 2; ++chara) {
        SCOPED_TRACE(chara);
        const auto blocks = Board().GetBlockList().List();
        const auto drawn = std::find_if(blocks.begin(), blocks.end(), [&](BlockObject* b) {
            return b->CharaIndex() == chara && OnField(*b) && b->IsSelectOK();
        });
        ASSERT_NE(drawn, blocks.end());
        const engine::Vec2 at = ScreenOf(**drawn);
        const float unit = engine::Camera::Main()->WorldToScreenPoint({1, 0, 0}).x -
                           engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}).x;
        TestSupport::ExpectPixel(*backend, at.x - 0.3f * unit, at.y, charaColours[chara]);
    }

    bool sawAfter = false;
    h.StepUntil(
        [&] {
            sawAfter = sawAfter || Manager()->State() == EState::After;
            return sawAfter;
        },
        60 * 20);
    EXPECT_TRUE(sawAfter) << "the time ran out into the after state";
    EXPECT_TRUE(Manager()->IsTimeUp());
}

}  // namespace
}  // namespace Zavel::Scenes::Game
