/*
 * Times the view side of a play: stepping, creating and releasing pooled effects, building the
 * block atlases, and gathering the draw list of a laid-out board. Each benchmark builds its scene
 * before its loop over `state`, so the setup is not timed. The scenes stand on an engine test
 * harness that is constructed before the first scene object is created. Pictures reach
 * `BlockTextureManager` through the process-wide `ResourceCollectLoader`, so they are added there
 * before `CreateBlockSprite` runs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "bench/allocation_counter.h"
#include "bench/bench_board_rows.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "tests/board/BoardFixture.h"
#include "tools/boardart/board_art.h"

namespace {

using namespace Zavel::Scenes::Game;
using namespace Zavel::Scenes::Game::Blocks;
using namespace Zavel::Scenes::Game::Effect;

// The using-declarations make `create` and `release` callable from the benchmarks, whatever their
// access in the base.
class Manager : public EffectManagerBase {
public:
    using EffectManagerBase::create;
    using EffectManagerBase::release;
};

// A manager of the board's 19 kinds: plain timed effects, sprite effects with a renderer and
// animator effects without a controller, in turn. Every effect lives until released.
struct EffectBoard {
    EffectBoard() {
        std::vector<const EffectObject*> templates;
        auto texture = std::make_shared<engine::Texture>(32, 32);
        // The bound must match the `% 19` in the benchmarks, which pick a kind by its place in
        // `templates`.
        for (int kind = 0; kind < 19; ++kind) {
            auto* o = engine::SceneObject::Create("Effect" + std::to_string(kind));
            o->SetActive(false);
            o->AddComponent<EasePosition>();
            EffectObject* effect = nullptr;
            // Kinds 1, 4, ... 16 become sprite effects (6), kinds 2, 5, ... 17 animator effects
            // (6), and kinds 0, 3, ... 18 plain ones (7).
            if (kind % 3 == 1) {
                o->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::CreateSprite(texture));
                effect = o->AddComponent<EffectSprite>();
            } else if (kind % 3 == 2) {
                o->AddComponent<engine::Animator>();
                effect = o->AddComponent<EffectAnimator>();
            } else {
                effect = o->AddComponent<EffectObject>();
            }
            effect->SetTemplate(16, -1, EffectObject::BaseSortingOrder::BlockFront);
            effect->InitTemplateProperty();
            templates.push_back(effect);
        }
        manager = engine::SceneObject::Create("effects")->AddComponent<Manager>();
        manager->SetTemplates(templates);
        manager->Init();
    }
    // Declared as a member so that it is constructed before the constructor's body creates the
    // first scene object. `manager` is a plain pointer to a component and owns nothing.
    engine::testing::Harness harness;
    Manager* manager = nullptr;
};

// 300 active effects over the 19 pools, each moving, stepped once per iteration.
void BM_EffectPoolsStep(benchmark::State& state) {
    EffectBoard board;
    for (int i = 0; i < 300; ++i) {
        // 300 is 15 × 19 + 15, so kinds 0 to 14 hold 16 active effects each and kinds 15 to 18
        // hold 15.
        EffectObject* e = board.manager->create(i % 19, {0, 0, 0});
        e->SetSmoothMove(engine::Vec3{1, 1, 0}, 1e9f);
    }
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        board.manager->UpdateState(1.0f / 60.0f);
    }
}
BENCHMARK(BM_EffectPoolsStep)->Unit(benchmark::kMicrosecond);

// 1,000 creations, then their 1,000 releases, on warm pools; the engine's frame between rounds
// (untimed) lets it drop what the releases switched off, as a play's frames do.
void BM_EffectCreateRelease(benchmark::State& state) {
    EffectBoard board;
    // The kind is kept beside each effect because `release` needs both to find the pool.
    std::vector<std::pair<int, EffectObject*>> made;
    // Room for a whole round up front; `clear` keeps the capacity, so the vector itself allocates
    // nothing while the meter runs.
    made.reserve(1000);
    auto round = [&] {
        // 1000 is 52 × 19 + 12, so a round has 53 effects of kinds 0 to 11 out at once and 52 of
        // the others.
        for (int i = 0; i < 1000; ++i) {
            made.emplace_back(i % 19, board.manager->create(i % 19));
        }
        for (auto [kind, effect] : made) {
            board.manager->release(kind, effect);
        }
        made.clear();
    };
    // This round is the same size as the timed ones, so each pool has already met its largest
    // demand before the meter starts.
    round();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        round();
        state.PauseTiming();
        board.harness.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EffectCreateRelease)->Unit(benchmark::kMicrosecond);

// The two atlases of a play of six characters, a bomb, a boss and a chest.
void BM_SixCharacterAtlases(benchmark::State& state) {
    engine::testing::Harness harness;
    auto* loader = Zavel::Common::Resource::ResourceCollectLoader::Instance();
    std::vector<std::string> charas;
    std::string list = "bomb b1 X 404040\nboss m1 M 7a2a8a\nchest t1 T b07830\n";
    for (int i = 0; i < 6; ++i) {
        charas.push_back("c" + std::to_string(i));
        // For `i` = 2 this appends "chara c2 C 3a6ed8": the names run from c0 to c5 and the
        // letters from A to F.
        list += "chara c" + std::to_string(i) + " " + std::string(1, static_cast<char>('A' + i)) +
                " 3a6ed8\n";
    }
    for (const auto& picture :
         Zavel::Tools::BoardArt::MakePictures(Zavel::Tools::BoardArt::ParseArtList(list))) {
        loader->AddObject(picture->Name(), picture);
    }
    for (auto _ : state) {
        // Constructed inside the loop so that no iteration finds the sprites of the one before;
        // its destruction is timed too.
        BlockTextureManager manager;
        manager.CreateBlockSprite(charas, {"b1"}, "m1", {"t1"});
        // Index 5 is the last of the six characters.
        benchmark::DoNotOptimize(manager.GetBlockSpriteSet(5).Base());
    }
    // The loader outlives this benchmark, so its pictures are dropped here rather than left for
    // later ones; `DrawnBoard` also registers characters named c0 to c2.
    loader->ClearCache();
}
BENCHMARK(BM_SixCharacterAtlases)->Unit(benchmark::kMillisecond);

// A 15 × 10 board of drawn blocks with a 12-block chain and its line: the frame's draw list.
class DrawnBoard : public BoardFixture {
public:
    DrawnBoard() {
        dress = BlockTemplates::MakeDress(nullptr);
        for (const auto& picture : Zavel::Tools::BoardArt::MakePictures(
                 Zavel::Tools::BoardArt::ParseArtList("chara c0 A d83a3a\nchara c1 B 3a6ed8\n"
                                                      "chara c2 C 2fae4a\n"))) {
            Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                                  picture);
        }
        textures.CreateBlockSprite({"c0", "c1", "c2"}, {}, std::nullopt, {});
        for (int i = 0; i < kCharaNum; ++i) {
            // The params receive addresses of sets that belong to `textures`, so `textures` must
            // stay alive and keep its sets in place while blocks are drawn from them.
            charaParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures.GetBlockSpriteSet(i));
        }
        engine::Screen::SetSize(640, 1136);
        auto* eye = engine::SceneObject::Create("camera");
        eye->GetTransform().SetPosition({7, -4.5f, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(9);
        auto* holder = engine::SceneObject::Create("line");
        line = holder->AddComponent<BlockLineManager>();
        line->SetTemplates(BlockTemplates::MakeLinePointTemplate(nullptr),
                           BlockTemplates::MakeLineSegmentTemplate(nullptr));
        // 150 equals the board's 15 × 10 cells, more than the 12-block chain selected below. The
        // line manager gets its templates and `Init`, and is handed to the board, before the first
        // selection, so the chain is selected with its line manager in place.
        line->Init(150);
        board->SetLineManager(line);
        Lay(bench::BenchBoardRows());
        Start();
        for (int c = 0; c < 12; ++c) {
            board->SelectBlock(ESelecter::Player, At(c, 0), BlockManager::EChain::Next, true);
        }
        harness.StepFrames(1);
    }
    // The base class tears `board` down after this body, so the board lets go of the line manager
    // first.
    ~DrawnBoard() override { board->SetLineManager(nullptr); }
    void TestBody() override {}

    BlockTextureManager textures;
    BlockLineManager* line = nullptr;
};

void BM_BoardDrawList(benchmark::State& state) {
    DrawnBoard board;
    engine::DrawList list;
    // The first build fills the list outside the meter, so the growth from an empty list is not
    // counted against the loop.
    engine::RenderSystem::BuildDrawList(list);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        list.Clear();
        engine::RenderSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // No frame is stepped inside the loop, so the scene stays the same and the last build's count
    // stands for every iteration.
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BoardDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
