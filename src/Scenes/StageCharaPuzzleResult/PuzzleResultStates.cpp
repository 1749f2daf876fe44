/*
 * Each step asks the view controller for something, and the state controller moves on once that
 * has ended. Animation steps move on through the callback they hand to the view, the two button
 * steps through a tap, and building the screen is ended from the scene. The last step asks the
 * server for the board and loads its scene. With no view controller, an animation or button step
 * does nothing and does not move on.
 */
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStates.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::State {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void StateInitScene::StartState() {
    if (viewController) {
        viewController->CreateSceneUI();
    }
}

void StateInitScene::EndState() {
    if (viewController) {
        viewController->ResetInitLoadChecker();
    }
}

void StateAnimation::StartState() {
    if (!viewController) {
        return;
    }
    // The callback holds its own reference and not `this`: with no view to show, it runs inside
    // this very call, and NextState then moves past this step.
    engine::Ref<PuzzleResultStateController> controller = stateController;
    ((*viewController).*operation)([controller] {
        if (controller) {
            controller->NextState();
        }
    });
}

void StateViewNextButton::StartState() {
    if (!viewController) {
        return;
    }
    engine::Ref<PuzzleResultStateController> controller = stateController;
    // Copied for the tap handler, which still uses the view after NextState has moved past this
    // step.
    engine::Ref<PuzzleResultViewController> view = viewController;
    viewController->SetNextButtonClickCallback([controller, view] {
        if (controller) {
            controller->NextState();
        }
        if (view) {
            view->SetActiveNextButton(false);
        }
    });
    viewController->SetActiveNextButton(true);
}

void StateViewNextSceneButton::StartState() {
    if (!viewController) {
        return;
    }
    engine::Ref<PuzzleResultStateController> controller = stateController;
    viewController->SetOkButton([controller] {
        if (controller) {
            controller->NextState();
        }
    });
    viewController->SetActiveNextSceneButton();
}

void StateEndScene::transitionToStageCharaScene() {
    // The answer handler captures nothing, so the step may be gone by then; the scene's error
    // dialog runs it on a temporary.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::StagecharaLoadStageRequest,
                                                           Protocol::StagecharaLoadStageResponse>(
        Protocol::StagecharaLoadStageRequest(dataPack->GetResponse().charaCardId),
        [](const Protocol::StagecharaLoadStageResponse& answer) {
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::StagecharaStage,
                std::make_shared<StagecharaStage::StagecharaStageSceneDataPack>(true, false,
                                                                                answer),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::State
