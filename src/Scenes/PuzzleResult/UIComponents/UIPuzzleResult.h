#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFooter.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIPlayerReward.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMemberList.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/PuzzleResult/UIComponents/UIBossPanel.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeList.h"
#include "Scenes/PuzzleResult/UIComponents/UINomalPanel.h"
#include "Scenes/PuzzleResult/UIComponents/UIResultIcon.h"
#include "Scenes/PuzzleResult/UIComponents/UIStageHighScore.h"
#include "Scenes/PuzzleResult/UIComponents/UIStageNamePanel.h"
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeList.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::UIComponents {

namespace ResultCommon = Zavel::Scenes::Common::PuzzleResult::UIComponents;

// The stage-map result's view: every widget filled and hidden at set-up, and one task per step
// of the result, each showing its widgets and ending when its part has played or was skipped.
class UIPuzzleResult : public engine::Component {
public:
    void Init(PuzzleResultSceneDataPack& dataPack, bool isBossStage,
              ResultCommon::UIAnimationBlocker* animationBlocker,
              Zavel::Common::Utility::LoadChecker* checker);

    engine::Task PlayPanelAnimation(bool isBossStage);
    engine::Task PlayScoreCountUpAnimation();
    engine::Task PlayMissionAnimation();
    engine::Task PlayChallengeAnimation();
    engine::Task PlayClearBossAnimation();
    engine::Task PlayRewardAnimation();
    engine::Task PlayOpenTreasureBoxAnimation();
    engine::Task PlayFadeFooterAnimation();
    engine::Task PlayPuzzleMemberListAnimation();
    engine::Task PlayPuzzleMemberGrowthAnimation();

    void ActivePlayResultButton();
    // A cumulative stage's boost button, shown when the answer made an offer.
    void TryActiveTotalChallengeBoostButton();
    // A cumulative stage's boost dialog; `finishCallback` runs after a cancel or after the
    // boosted run's OK, and at once on any other stage.
    void OpenTotalChallengeBoostDialog(std::function<void()> finishCallback);
    void ShowNextAnimationButtonInFooter(std::function<void()> nextButtonCallback);
    void SetActiveNextButton(bool isActive);
    // Retry shows only with a callback; its tap speaks with the main card's voice.
    void ShowSceneTransitionButtonInFooter(std::function<void()> okButtonCallback,
                                           std::function<void()> retryButtonCallback);
    void SetIsSkipAnimation(bool isSkip) { isSkipAnimation = isSkip; }
    bool IsSkipAnimation() const { return isSkipAnimation; }

    // Template.
    engine::Ref<UINomalPanel> uiNomalPanel;
    engine::Ref<UIBossPanel> uiBossPanel;
    engine::Ref<UIStageNamePanel> stageNamePanel;
    engine::Ref<UIStageHighScore> stageHighScore;
    engine::Ref<ResultCommon::UIScore> uiScore;
    engine::Ref<ResultCommon::UIBonusText> stagemapBonus;
    engine::Ref<engine::SceneObject> clearMissionRoot;
    engine::Ref<engine::SceneObject> clearConditionTextRoot;
    engine::Ref<UIResultIcon> resultIcon;
    engine::Ref<UIChallengeList> challengeList;
    engine::Ref<UITotalChallengeList> totalChallengeList;
    engine::Ref<ResultCommon::UIPlayerReward> playerRewardResult;
    engine::Ref<ResultCommon::UIPuzzleMemberList> puzzleMemberResult;
    engine::Ref<Zavel::Common::UIComponents::UIButton> playResultButton;
    engine::Ref<engine::SceneObject> headerRoot;
    engine::Ref<ResultCommon::UIFooter> footer;
    std::vector<engine::Ref<engine::Image>> bgColorImageList;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initPanel(const std::string& stagemapId, bool isBossStage, bool isClear,
                   Zavel::Common::Utility::LoadChecker* checker);
    void initClearCondition(const PuzzleResultSceneDataPack::Response& response);
    void hideAll();
    engine::Task playClip(const char* clipName);
    // Waits while the checker holds loads; the first frame that reads a skip calls `skip`.
    engine::Task waitChecker(const Zavel::Common::Utility::LoadChecker& checker,
                             std::function<void()> skip);

    PuzzleResultSceneDataPack* dataPack = nullptr;
    std::vector<ResultCommon::UIPuzzleMemberList::MemberData> memberDataList;
    bool isSkipAnimation = false;
    bool isTotalChallengeStage = false;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
