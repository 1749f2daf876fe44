#pragma once

#include <functional>
#include <memory>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"
#include "Scenes/StageCharaPuzzleResult/UIComponents/UIPuzzleResult.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

// Builds the character-stage result's screen and runs each of its steps behind the animation
// blocker, which takes every tap while a step plays; opens the level-up and use-point popups
// and drives the footer's buttons.
class PuzzleResultViewController : public engine::Component {
public:
    using EndCallback = std::function<void()>;

    void Init(std::shared_ptr<StageCharaPuzzleResultSceneDataPack> dataPack,
              std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker);
    // Loads the view and the blocker on the initial checker.
    void CreateSceneUI();
    void ResetInitLoadChecker() { initLoadChecker.reset(); }

    void PlayPanelAnimation(EndCallback endAnimationCallback);
    void PlayScoreCountUpAnimation(EndCallback endAnimationCallback);
    void PlayPurposeAnimation(EndCallback endAnimationCallback);
    void PlayRewardAnimation(EndCallback endAnimationCallback);
    void PlayOpenTreasureBoxAnimation(EndCallback endAnimationCallback);
    void PlayFadeFooterAnimation(EndCallback endAnimationCallback);
    void PlayPuzzleMemberSlideInAnimation(EndCallback endAnimationCallback);
    void PlayPuzzleMemberGrowthAnimation(EndCallback endAnimationCallback);
    // `endAnimationCallback` runs when the player closes the popup.
    void PlayPlayerLvUpAnimation(EndCallback endAnimationCallback);
    // `endCallback` runs after the last reward popup has closed.
    void OpenUsePointLvUpRewardPopup(EndCallback endCallback);

    void SetActiveNextButton(bool isActive);
    void SetNextButtonClickCallback(std::function<void()> callback);
    void SetOkButton(std::function<void()> clickCallback);
    void SetActiveNextSceneButton();

    UIComponents::UIPuzzleResult* PuzzleResult() const { return puzzleResult.Get(); }
    // Whether the blocker takes the taps now.
    bool IsBlocking() const;

private:
    using ViewStep = engine::Task (UIComponents::UIPuzzleResult::*)();

    void playViewStep(ViewStep step, EndCallback endAnimationCallback);
    void playAnimationWithBlocker(engine::Task animation, EndCallback endAnimationCallback);
    engine::Task animationWithAnimationBlocker(engine::Task animation,
                                               EndCallback endAnimationCallback);
    void enableAnimationBlocker();
    void disableAnimationBlocker();
    engine::Task playerLvUpRoutine(EndCallback endCallback);
    engine::Task openUsePointRewardPopupRoutine();

    const StageCharaPuzzleResultSceneDataPack::Response& response() const {
        return dataPack->GetResponse();
    }

    engine::Ref<UIComponents::UIPuzzleResult> puzzleResult;
    engine::Ref<Zavel::Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker>
        animationBlocker;
    std::shared_ptr<StageCharaPuzzleResultSceneDataPack> dataPack;
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initLoadChecker;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
