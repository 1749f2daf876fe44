/*
 * Builds a finished-stage result and opens the puzzle result scene on it, so that a test starts
 * with the view already in place. The constructor shelves the assets, registers the scenes and
 * only then asks the scene manager for the change, stepping frames until the controller has its
 * view. The stepping helper hands over waiting loads before each frame, and both the opening and
 * the wait for the Next button run on it. The controller is looked up afresh on each call, so the
 * helpers hold no pointer to a scene that may not exist yet.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PuzzleResult/PuzzleResultScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ResultFixture.h"
#include "tests/support/bundle_shelf.h"

namespace chrome_test {

// A cleared stage scored 1,234,567 with a party of four, each member growing from level 10 at
// 20 % to level 13 at 60 %.
inline std::shared_ptr<Zavel::Scenes::PuzzleResult::PuzzleResultSceneDataPack> GrowingPartyPack() {
    using Zavel::Scenes::PuzzleResult::PuzzleResultSceneDataPack;
    PuzzleResultSceneDataPack::Response response;
    response.stagemapId = "stagemap_001";
    response.stageData.emplace().stageMaster.emplace().stageId = "stage_001_01";
    response.stageData->challengeList.emplace();
    response.isClear = true;
    response.score = 1234567;
    response.highScore = 1234567;
    // Makes four default members in place; the loop fills them through the reference.
    auto& members = response.partyMemberList.emplace(4);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Ids run from "1001" to "1004"; the first is also the high-score deck's card below.
        members[i].charaCardId = "100" + std::to_string(i + 1);
        members[i].unlockedScoreLevel = 50;
        auto& growth = members[i].growthDataList.emplace();
        // One entry per level touched, so four in all: 10 goes 20 to 100, 11 and 12 go 0 to 100,
        // and 13 goes 0 to 60. Each entry starts at 0 where the one before ended at 100.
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

// The result scene opened through the real change with GrowingPartyPack(), its loads handed
// over as they come.
struct OpenedResult : ResultFixture {
    // Templates and scene registrations must be in place before LoadScene, since the change looks
    // for them while the frames below are stepped.
    OpenedResult() {
        OfferResultSceneSheets();
        namespace Dialog = Zavel::Scenes::Common::Dialog;
        ShelveTemplate(shelf,
                       Dialog::AssetPath(
                           Dialog::AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker));
        Zavel::Scenes::PuzzleResult::PuzzleResultScene::Register(h.GetRuntime().Scenes());
        Zavel::Scenes::StandInScenes::Register(h.GetRuntime().Scenes());
        Zavel::Scenes::SceneManager::Instance()->LoadScene(
            Zavel::Scenes::SceneBuildIndex::PuzzleResult, GrowingPartyPack(),
            Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        // The controller can exist before its view does, so both are tested. View() relies on this
        // wait having succeeded.
        StepUntil([this] { return Controller() && Controller()->puzzleResult; });
    }

    Zavel::TestSupport::BundleShelf shelf;

    // Null while no result scene is active.
    Zavel::Scenes::PuzzleResult::PuzzleResultController* Controller() {
        auto* scene =
            engine::SceneObject::FindFirstActive<Zavel::Scenes::PuzzleResult::PuzzleResultScene>();
        return scene ? scene->sceneController.Get() : nullptr;
    }
    // Call only once the controller and its view exist; neither pointer is checked here.
    Zavel::Scenes::PuzzleResult::UIComponents::UIPuzzleResult& View() {
        return *Controller()->puzzleResult;
    }
    static bool Active(engine::Component* component) {
        return component && component->Owner().ActiveInHierarchy();
    }
    // Tests the condition before each frame, so nothing is stepped if it already holds. It gives
    // up after 60 * 30 = 1800 frames without reporting it, so callers assert on the state they
    // need.
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) {
            loads->ReleaseAll();
            h.StepFrames(1);
        }
    }
    void TapAt(engine::SceneObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and
        // (100, 40) give (50, 20). The object must sit under a Canvas, which converts that point
        // to screen coordinates.
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        Tap(object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                         0.5f),
            2);
    }
    // From the start until the members' gauges fill: Next taken once it shows.
    void TapNextForTheGrowth() {
        auto& view = View();
        StepUntil([&] { return Active(view.footer->nextButton.Get()); });
        TapAt(view.footer->nextButton->Owner());
    }
};

}  // namespace chrome_test
