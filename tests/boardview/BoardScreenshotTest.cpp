#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "tests/board/BoardFixture.h"
#include "tests/boardview/BoardArtFixture.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

constexpr engine::Color kEnable{0.2f, 0.9f, 1, 1};
constexpr engine::Color kDisable{0.6f, 0.6f, 0.6f, 1};

// The board harness drawn by the software renderer: 20 blocks of the placeholder art on a
// 5 × 4 lattice, 100 pixels a unit, the top-left block's centre at pixel (100, 350) from the lower
// left.
class BoardScreenshotTest : public BoardFixture {
protected:
    BoardScreenshotTest() {
        dress = BlockTemplates::MakeDress(nullptr);
        AddBoardArt();
        auto* loader = Zavel::Common::Resource::ResourceCollectLoader::Instance();
        textures.CreateBlockSprite({"c1", "c2", "c3"}, {}, std::nullopt, {});
        for (int i = 0; i < kCharaNum; ++i) {
            charaParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures.GetBlockSpriteSet(i));
        }
        auto* holder = engine::SceneObject::Create("line");
        line = holder->AddComponent<BlockLineManager>();
        line->SetTemplates(BlockTemplates::MakeLinePointTemplate(
                               loader->GetTexture2D(std::string(Tools::BoardArt::kLinePoint))),
                           BlockTemplates::MakeLineSegmentTemplate(nullptr));
        line->SetColors(kEnable, kDisable);
        line->Init(20);
        board->SetLineManager(line);
        boardEffects = MakeBoardEffects(effectParam);
        loader->ClearCache();

        engine::Screen::SetSize(600, 600);
        auto* eye = engine::SceneObject::Create("camera");
        eye->GetTransform().SetPosition({2, -0.5f, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3);
        camera->SetClearColor(engine::Color::Black());
        Effect::EffectObject::StaticInit();
        UseEffects(*boardEffects);
        Lay({"00012", "00112", "21122", "12200"});
        Start();
    }
    ~BoardScreenshotTest() override { board->SetLineManager(nullptr); }

    // The finger goes down on the first cell and over the rest, through the touch input's path.
    void Touch(const std::vector<std::pair<int, int>>& cells) {
        touch.Down(Cell(cells.front().first, cells.front().second));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            touch.Move(Cell(cells[i].first, cells[i].second));
        }
        ASSERT_EQ(Player().Count(), static_cast<int>(cells.size()));
    }
    static engine::Vec2 Pixel(float column, float row) {
        return {100 + column * 100, 350 - row * 100};
    }
    engine::Color At(engine::Vec2 pixel) {
        return Frame().PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    using BoardFixture::At;
    engine::SoftwareBackend& Frame() {
        return static_cast<engine::SoftwareBackend&>(rendering.Backend());
    }
    void Shoot(const char* name) {
        Step();
        const auto path = std::filesystem::path(::testing::TempDir()) / name;
        Frame().SaveScreenshot(path.string());
        std::cout << "screenshot: " << path.string() << "\n";
    }
    static void ExpectNear(engine::Color seen, engine::Color expected) {
        EXPECT_NEAR(seen.r, expected.r, 0.02f);
        EXPECT_NEAR(seen.g, expected.g, 0.02f);
        EXPECT_NEAR(seen.b, expected.b, 0.02f);
    }

    engine::RenderSystem rendering{harness.GetRuntime(),
                                   std::make_unique<engine::SoftwareBackend>()};
    BlockTextureManager textures;
    BlockLineManager* line = nullptr;
    BlockEffectParam effectParam =
        BlockEffectParam::Make({5, 10, 20}, {5, 10, 20}, {2, 4}, {1, 1.2f, 1.5f});
    BlockEffectManager* boardEffects = nullptr;
    TouchDriver touch{*board};
};

TEST_F(BoardScreenshotTest, AChainInTheValidAndTheCancelColour) {
    Touch({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Step(6);  // the counter has risen over the newest block
    Shoot("board_mid_chain.png");
    // Points on the four selected blocks, a segment between the first two (between the discs).
    for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        SCOPED_TRACE(::testing::Message() << c << "," << r);
        ExpectNear(At(Pixel(static_cast<float>(c), static_cast<float>(r))), kEnable);
    }
    ExpectNear(At(Pixel(0.5f, 0)), kEnable);
    // An unselected block shows its own colour: character 2 at (4, 0).
    const engine::Color own = At(Pixel(4, 0) + engine::Vec2{-30, 0});
    EXPECT_GT(own.g, 0.5f);
    EXPECT_LT(own.r, 0.3f);
    // Every selected block wears the white ring of the selected look, the first one too; an
    // unselected block its own darker edge there, and the guide (character 2 at (0, 2), which
    // character 0 may take next) its own colour breathing darker, never the ring.
    const engine::Vec2 onRing{33, 33};
    const engine::Vec2 onFill{20, 20};
    for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        SCOPED_TRACE(::testing::Message() << "ring " << c << "," << r);
        ExpectNear(At(Pixel(static_cast<float>(c), static_cast<float>(r)) + onRing),
                   engine::Color::White());
    }
    const engine::Color unselected = At(Pixel(2, 1) + onRing);  // character 1, blue
    EXPECT_LT(unselected.r, 0.4f);
    EXPECT_GT(unselected.b, unselected.g);
    EXPECT_LT(At(Pixel(0, 2) + onRing).r, 0.4f) << "no ring on the guide";
    const engine::Color guide = At(Pixel(0, 2) + onFill);
    const engine::Color plain = At(Pixel(4, 0) + onFill);  // character 2, not a guide
    EXPECT_NEAR(guide.g, plain.g * 0.74f, 0.05f) << "the guide shines";
    // Black between two unjoined blocks.
    ExpectNear(At(Pixel(3.5f, 3)), engine::Color::Black());

    board->SetReserveCancel(true);
    Shoot("board_cancelled.png");
    ExpectNear(At(Pixel(1, 1)), kDisable);
    ExpectNear(At(Pixel(0.5f, 0)), kDisable);
}

TEST_F(BoardScreenshotTest, AnExplosionMidBurstWithItsParticles) {
    // Character 1 at (1, 2) at explosion size: it waits, explodes, gives its neighbours the
    // bonus and leaves, showing its explosion as it goes.
    At(1, 2)->SetSizeReplenish(5);
    const auto& explosions = boardEffects->Pools().Pool(static_cast<int>(EEffect::CrashExplosion));
    for (int i = 0; i < 200 && explosions.ObjectCount() == 0; ++i) {
        Step();
    }
    ASSERT_EQ(explosions.ObjectCount(), 1);
    Step(6);
    Shoot("board_explosion.png");
    // The ring, 0.64 units across, over the block that took the cell, and sparks flying out
    // past it where there was only the block's edge and the black between blocks.
    const engine::Vec2 at = Pixel(1, 2);
    ExpectNear(At(at + engine::Vec2{0, 27}), engine::Color::White());
    ExpectNear(At(at + engine::Vec2{-27, 0}), engine::Color::White());
    int sparks = 0;
    for (int dx = -60; dx <= 60; ++dx) {
        for (int dy = -60; dy <= 60; ++dy) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            const engine::Color c =
                At(at + engine::Vec2{static_cast<float>(dx), static_cast<float>(dy)});
            sparks += d > 36 && d < 60 && c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    }
    EXPECT_GT(sparks, 100);
    // Away from it the board is as it was: character 1 at (2, 1) in its own blue.
    const engine::Color away = At(Pixel(2, 1) + engine::Vec2{20, 20});
    EXPECT_GT(away.b, 0.7f);
    EXPECT_LT(away.r, 0.4f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
