#include <filesystem>

#include <gtest/gtest.h>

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
        dress = BlockTemplates::Dress;
        AddBoardArt();
        auto* loader = Common::Resource::ResourceCollectLoader::Instance();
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
        loader->ClearCache();

        engine::Screen::SetSize(600, 600);
        auto* eye = engine::SceneObject::Create("camera");
        eye->GetTransform().SetPosition({2, -0.5f, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3);
        camera->SetClearColor(engine::Color::Black());
        Lay({"00012", "00112", "21122", "12200"});
        Start();
    }
    ~BoardScreenshotTest() override { board->SetLineManager(nullptr); }

    void Select(int column, int row) {
        const auto result = board->CheckSelectBlock(ESelecter::Player, At(column, row));
        ASSERT_EQ(result.Chain, BlockManager::EChain::Next) << column << "," << row;
        board->SelectBlock(ESelecter::Player, result.Block, result.Chain, true);
        board->SearchTouchBlocks(result.Block);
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
};

TEST_F(BoardScreenshotTest, AChainInTheValidAndTheCancelColour) {
    Select(0, 0), Select(1, 0), Select(1, 1), Select(0, 1);
    board->SetReserveCancel(false);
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
    // Black between two unjoined blocks.
    ExpectNear(At(Pixel(3.5f, 3)), engine::Color::Black());

    board->SetReserveCancel(true);
    Shoot("board_cancelled.png");
    ExpectNear(At(Pixel(1, 1)), kDisable);
    ExpectNear(At(Pixel(0.5f, 0)), kDisable);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
