/*
 * Runs the puzzle result screen as a chain of steps, with one state object alive for the current
 * step. NextState ends that step, works out which follows, builds its object and starts it, while
 * OnUpdate drives it in between. Most steps wrap one animation of the view; the level-up steps are
 * left out when the result data holds no such reward. The view and the data pack must be set
 * through Init first, as the choice of steps and the states both use them.
 */
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStateController.h"

#include <utility>

#include "Common/Error/ServerLog.h"
#include "Scenes/Common/PuzzleResult/ResultRewardRules.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStates.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultViewController.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

namespace {
namespace ResultRules = Zavel::Scenes::Common::PuzzleResult;
using Zavel::Common::Error::ServerLog;
using View = PuzzleResultViewController;
}  // namespace

PuzzleResultStateController::PuzzleResultStateController() = default;
PuzzleResultStateController::~PuzzleResultStateController() = default;

// Stores the view and the pack before NextState, which builds the first state from them.
void PuzzleResultStateController::Init(PuzzleResultViewController* view,
                                       std::shared_ptr<StageCharaPuzzleResultSceneDataPack> pack) {
    viewController = view;
    dataPack = std::move(pack);
    NextState();
}

void PuzzleResultStateController::OnUpdate() {
    // There is no state before Init, or after a step that has no state object; updates then do
    // nothing.
    if (currentState) {
        currentState->UpdateState();
    }
}

bool PuzzleResultStateController::isGetPlayerLvUpReward() const {
    return ResultRules::IsGetPlayerLvUpReward(dataPack->GetResponse().playerLevelupRewardData);
}

// Either kind of card is enough: a reward for the character card or for one of the scene cards
// brings up the popup step.
bool PuzzleResultStateController::isGetUsePointLvUpReward() const {
    const auto& response = dataPack->GetResponse();
    return ResultRules::IsGetCharaCardUsePointLvUpReward(response.charaCardUsePointUpData) ||
           ResultRules::IsGetSceneCardUsePointLvUpReward(response.sceneCardUsePointUpDataList);
}

// Only works out the following step; it changes nothing, so NextState stays the one place that
// moves on.
PuzzleResultStateController::StateType PuzzleResultStateController::nextStateType() const {
    switch (currentStateType) {
        case StateType::InitWait:
        case StateType::InitScene:
        case StateType::PlayPanelAnimation:
        case StateType::PlayScoreAnimation:
        case StateType::PlayPurposeAnimation:
        case StateType::PlayPlayerRewardAnimation:
        case StateType::PlayOpenTreasureBoxAnimation:
        case StateType::ViewNextButton:
        case StateType::PlayPuzzleMemberListAnimation:
            // These steps lead to the enumerator with the next higher value, so the order of
            // StateType is part of the logic: a value put in between becomes the next step and
            // needs its case in makeState.
            return static_cast<StateType>(static_cast<int>(currentStateType) + 1);
        // With a player level-up the footer is followed by PlayPlayerLvUpAnimation and then
        // ViewNextButton; without one it goes straight to ViewNextButton.
        case StateType::PlayFadeFooterAnimation:
            return isGetPlayerLvUpReward() ? StateType::PlayPlayerLvUpAnimation
                                           : StateType::ViewNextButton;
        case StateType::PlayPlayerLvUpAnimation:
            return StateType::ViewNextButton;
        // The same kind of fork: the popup step comes between the growth animation and the last
        // button only when a card has earned a reward.
        case StateType::PlayFuboGrowthAnimation:
            return isGetUsePointLvUpReward() ? StateType::PlayUsePointLvUpAnimation
                                             : StateType::ViewNextSceneButton;
        case StateType::PlayUsePointLvUpAnimation:
            return StateType::ViewNextSceneButton;
        // EndScene leads to itself, so the chain has a fixed end.
        case StateType::ViewNextSceneButton:
        case StateType::EndScene:
            return StateType::EndScene;
    }
    // Reached only if the current value is none of the enumerators above.
    return StateType::EndScene;
}

// Builds the state for a step without starting it. A null result means that the step has no state,
// which NextState reports.
std::unique_ptr<PuzzleResultStateController::StateBase> PuzzleResultStateController::makeState(
    StateType type) {
    View* view = viewController.Get();
    // Animation steps differ just in the view method they run, so one state class takes that
    // method as a pointer, along with the controller.
    const auto animation = [this, view](State::StateAnimation::Operation operation) {
        return std::make_unique<State::StateAnimation>(this, view, operation);
    };
    switch (type) {
        case StateType::InitScene:
            return std::make_unique<State::StateInitScene>(view);
        case StateType::PlayPanelAnimation:
            return animation(&View::PlayPanelAnimation);
        case StateType::PlayScoreAnimation:
            return animation(&View::PlayScoreCountUpAnimation);
        case StateType::PlayPurposeAnimation:
            return animation(&View::PlayPurposeAnimation);
        case StateType::PlayPlayerRewardAnimation:
            return animation(&View::PlayRewardAnimation);
        case StateType::PlayOpenTreasureBoxAnimation:
            return animation(&View::PlayOpenTreasureBoxAnimation);
        case StateType::PlayFadeFooterAnimation:
            return animation(&View::PlayFadeFooterAnimation);
        case StateType::PlayPlayerLvUpAnimation:
            return animation(&View::PlayPlayerLvUpAnimation);
        case StateType::ViewNextButton:
            return std::make_unique<State::StateViewNextButton>(this, view);
        case StateType::PlayPuzzleMemberListAnimation:
            return animation(&View::PlayPuzzleMemberSlideInAnimation);
        case StateType::PlayFuboGrowthAnimation:
            return animation(&View::PlayPuzzleMemberGrowthAnimation);
        case StateType::PlayUsePointLvUpAnimation:
            return animation(&View::OpenUsePointLvUpRewardPopup);
        case StateType::ViewNextSceneButton:
            return std::make_unique<State::StateViewNextSceneButton>(this, view);
        case StateType::EndScene:
            // The last state works from the data pack and gets neither the view nor the
            // controller.
            return std::make_unique<State::StateEndScene>(dataPack);
        // Waiting before the first step has no state object, so it falls through to null.
        case StateType::InitWait:
            break;
    }
    return nullptr;
}

void PuzzleResultStateController::NextState() {
    // The old state is ended while it still exists, before the assignment below replaces it.
    if (currentState) {
        currentState->EndState();
    }
    // The last step stays the current one: OK starts it again.
    if (currentStateType != StateType::EndScene) {
        // Replacing currentState lets go of the old state, so a state that calls NextState must
        // not touch its own members afterwards.
        currentStateType = nextStateType();
        currentState = makeState(currentStateType);
    }
    // The step type has already moved on here, so after the report another NextState goes on from
    // the new step instead of trying the same one again.
    if (!currentState) {
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             "ステートが見つかりません",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        return;
    }
    // Started only after currentState is set, so a state that moves on from within StartState
    // finds itself as the current one.
    currentState->StartState();
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
