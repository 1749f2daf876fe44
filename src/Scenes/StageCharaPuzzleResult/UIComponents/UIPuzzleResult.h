/*
 * Declares the result view that a scene sets up once and then drives through its steps. Init comes
 * first, because it supplies the data and the animation player that the steps rely on and leaves
 * the parts hidden. The steps are coroutines to be awaited one after another, since several play
 * clips on the same player. The footer's buttons are controlled separately, through setters that
 * pass straight to it.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFooter.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIPlayerReward.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMemberList.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"
#include "Scenes/StageCharaPuzzleResult/UIComponents/UICharaPanel.h"
#include "Scenes/StageCharaPuzzleResult/UIComponents/UIStageNamePanel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

namespace ResultCommon = Zavel::Scenes::Common::PuzzleResult::UIComponents;

// The character-stage result's view: every part filled and hidden at set-up, and one task per
// step that shows its parts and ends when they have played. Nothing here is skipped.
class UIPuzzleResult : public engine::Component {
public:
    // The pack outlives the view (both die with the scene).
    void Init(StageCharaPuzzleResultSceneDataPack& dataPack,
              Zavel::Common::Utility::LoadChecker* checker);

    // Each step only switches parts on; none hides what an earlier step has shown, so the screen
    // builds up as they run.
    engine::Task PlayPanelAnimation();
    engine::Task PlayScoreCountUpAnimation();
    engine::Task PlayPurposeAnimation();
    engine::Task PlayRewardAnimation();
    engine::Task PlayOpenTreasureBoxAnimation();
    engine::Task PlayFadeFooterAnimation();
    engine::Task PlayPuzzleMemberListAnimation();
    engine::Task PlayPuzzleMemberGrowthAnimation();

    // These four do nothing when the template has no footer.
    void SetActiveNextButton(bool isActive);
    void SetClickNextButtonCallback(std::function<void()> callback);
    void SetClickOkButtonCallback(std::function<void()> callback);
    void SetActiveOKButton(bool isActive);

    // Template.
    engine::Ref<UICharaPanel> uiCharaPanel;
    engine::Ref<UIStageNamePanel> stageNamePanel;
    engine::Ref<ResultCommon::UIScore> uiScore;
    // Switched on as a whole by the purpose step, while its text is set once in Init.
    engine::Ref<engine::SceneObject> clearPurposeRoot;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> purposeText;
    engine::Ref<ResultCommon::UIPlayerReward> playerRewardResult;
    engine::Ref<ResultCommon::UIPuzzleMemberList> puzzleMemberResult;
    engine::Ref<Zavel::Common::UIComponents::UIButton> playResultButton;
    engine::Ref<engine::SceneObject> headerRoot;
    engine::Ref<ResultCommon::UIFooter> footer;

    // Null after Init when the view's own object carries no player.
    Zavel::Common::Animation::AnimationPlayer* AnimationPlayer() const {
        return animationPlayer.Get();
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onClickPlayResult();
    void hideAll();
    engine::Task playClip(const char* clipName);

    // Not owned, and null until Init; the play result button checks it before opening the details.
    StageCharaPuzzleResultSceneDataPack* dataPack = nullptr;
    // The view's own copy of the response's members, empty when the response has none.
    std::vector<ResultCommon::UIPuzzleMemberList::MemberData> memberDataList;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
