#pragma once

#include <memory>

#include "Scenes/Common/PuzzleResult/State/PuzzleResultStateBase.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

class PuzzleResultViewController;

// Runs the character-stage result's steps once each in their fixed order; the level-up and
// use-point steps run only when the answer carries such rewards. Only the two button steps
// wait for the player; every other step ends when its view operation calls back.
class PuzzleResultStateController : public engine::Component {
public:
    enum class StateType {
        InitWait = 0,
        InitScene = 1,
        PlayPanelAnimation = 2,
        PlayScoreAnimation = 3,
        PlayPurposeAnimation = 4,
        PlayPlayerRewardAnimation = 5,
        PlayOpenTreasureBoxAnimation = 6,
        PlayFadeFooterAnimation = 7,
        PlayPlayerLvUpAnimation = 8,
        ViewNextButton = 9,
        PlayPuzzleMemberListAnimation = 10,
        PlayFuboGrowthAnimation = 11,
        PlayUsePointLvUpAnimation = 12,
        ViewNextSceneButton = 13,
        EndScene = 14,
    };

    PuzzleResultStateController();
    ~PuzzleResultStateController() override;

    // Stores both and enters the first step.
    void Init(PuzzleResultViewController* viewController,
              std::shared_ptr<StageCharaPuzzleResultSceneDataPack> dataPack);
    // Ends the current step and starts the next one; from the last step it starts that step
    // again (a failed closing request is sent again).
    void NextState();

    StateType CurrentStateType() const { return currentStateType; }

protected:
    void OnUpdate() override;

private:
    using StateBase = Zavel::Scenes::Common::PuzzleResult::State::PuzzleResultStateBase;

    std::unique_ptr<StateBase> makeState(StateType type);
    StateType nextStateType() const;
    bool isGetPlayerLvUpReward() const;
    bool isGetUsePointLvUpReward() const;

    StateType currentStateType = StateType::InitWait;
    std::unique_ptr<StateBase> currentState;
    engine::Ref<PuzzleResultViewController> viewController;
    std::shared_ptr<StageCharaPuzzleResultSceneDataPack> dataPack;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
