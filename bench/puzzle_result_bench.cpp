// A frame of the stage-map result while its score counts up, and while a party of four fills
// its gauges through three levels each, with the allocations per frame. Each phase is shorter
// than the benchmark's default run, so the frames measured are a fixed number inside it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PuzzleResult/PuzzleResultScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "allocation_counter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ResultFixture.h"
#include "tests/support/bundle_shelf.h"

namespace {

using Zavel::Scenes::PuzzleResult::PuzzleResultController;
using Zavel::Scenes::PuzzleResult::PuzzleResultScene;
using Zavel::Scenes::PuzzleResult::PuzzleResultSceneDataPack;

// Frames measured inside the 1.2 s count-up and inside the three levels' fill.
constexpr int kCountUpFrames = 40;
constexpr int kGrowthFrames = 120;

std::shared_ptr<PuzzleResultSceneDataPack> Pack() {
    PuzzleResultSceneDataPack::Response response;
    response.stagemapId = "stagemap_001";
    response.stageData.emplace().stageMaster.emplace().stageId = "stage_001_01";
    response.stageData->challengeList.emplace();
    response.isClear = true;
    response.score = 1234567;
    response.highScore = 1234567;
    auto& members = response.partyMemberList.emplace(4);
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i].charaCardId = "100" + std::to_string(i + 1);
        members[i].unlockedScoreLevel = 50;
        auto& growth = members[i].growthDataList.emplace();
        for (int level = 10; level <= 13; ++level) {
            auto& entry = growth.emplace_back();
            entry.level = level;
            entry.score = 1000 + level * 10;
            entry.fromExpPercentage = level == 10 ? 20 : 0;
            entry.toExpPercentage = level == 13 ? 60 : 100;
        }
    }
    PuzzleResultSceneDataPack::DetailResponse details;
    details.highScoreDeckData.emplace().charaCardId = "1001";
    return std::make_shared<PuzzleResultSceneDataPack>(std::move(response), std::move(details),
                                                       PuzzleResultSceneDataPack::StageData{});
}

// The result scene opened through the real change, its loads handed over as they come.
struct OpenedResult : chrome_test::ResultFixture {
    void TestBody() override {}

    OpenedResult() {
        for (const char* cue :
             {"zvl_bgm_menu_result_positive", "zvl_bgm_menu_result_negative",
              "zvl_se_menu_submission_clear", "zvl_se_menu_stage_star1", "zvl_se_menu_stage_star2",
              "zvl_se_menu_stage_star3", "zvl_se_menu_highscore", "zvl_se_menu_playerlvup"}) {
            sheets->downloaded[std::string("Sounds/") + cue] = framework_test::OneCueSheet(cue);
        }
        sheets->inBuild["InBuild/Sounds/zvl_se_introduction_resultcount"] =
            framework_test::OneCueSheet("zvl_se_introduction_resultcount", 0.5, true);
        namespace Dialog = Zavel::Scenes::Common::Dialog;
        ShelveTemplate(shelf,
                       Dialog::AssetPath(
                           Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker));
        PuzzleResultScene::Register(h.GetRuntime().Scenes());
        Zavel::Scenes::StandInScenes::Register(h.GetRuntime().Scenes());
        Zavel::Scenes::SceneManager::Instance()->LoadScene(
            Zavel::Scenes::SceneBuildIndex::PuzzleResult, Pack(),
            Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        StepUntil([this] { return Controller() && Controller()->puzzleResult; });
    }

    Zavel::TestSupport::BundleShelf shelf;

    PuzzleResultController* Controller() {
        auto* scene = engine::SceneObject::FindFirstActive<PuzzleResultScene>();
        return scene ? scene->sceneController.Get() : nullptr;
    }
    Zavel::Scenes::PuzzleResult::UIComponents::UIPuzzleResult& View() {
        return *Controller()->puzzleResult;
    }
    bool Active(engine::Component* component) {
        return component && component->Owner().ActiveInHierarchy();
    }
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) {
            loads->ReleaseAll();
            h.StepFrames(1);
        }
    }
    void TapAt(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        Tap(object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                         0.5f),
            2);
    }
};

void BM_PuzzleResultCountUpFrame(benchmark::State& state) {
    OpenedResult app;
    app.StepUntil([&] { return app.View().uiScore->DispScore() > 0; });
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
    state.counters["counting"] = app.View().uiScore->DispScore() < 1234567 ? 1 : 0;
}
BENCHMARK(BM_PuzzleResultCountUpFrame)->Iterations(kCountUpFrames);

void BM_PuzzleResultMemberGrowthFrame(benchmark::State& state) {
    OpenedResult app;
    auto& view = app.View();
    app.StepUntil([&] { return app.Active(view.footer->nextButton.Get()); });
    app.TapAt(view.footer->nextButton->Owner());
    auto& gauge = *view.puzzleMemberResult->Members().front()->fuboExp;
    app.StepUntil([&] { return gauge.Fill() > 0.3f; });
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
    state.counters["filling"] = gauge.LevelCounter() < 13 ? 1 : 0;
}
BENCHMARK(BM_PuzzleResultMemberGrowthFrame)->Iterations(kGrowthFrames);

}  // namespace
