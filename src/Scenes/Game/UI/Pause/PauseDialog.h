#pragma once

#include <cstdint>
#include <functional>

#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/Pause/PauseDialogParam.h"
#include "Scenes/Game/UI/Pause/StageChallengeView.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI::Pause {

// The pause dialog of a stage-map play: the stage's names, a normal or boss picture, the score,
// the clear mark, the clear condition and the star challenges with their progress, and the
// resume, quit and retry buttons.
class PauseDialog : public Zavel::Common::Popup::PopupBase {
public:
    using UIText = Zavel::Common::UIComponents::UIText::UIText;
    using UIButton = Zavel::Common::UIComponents::UIButton;

    // The two challenge panels, below the dialog.
    static constexpr const char* NormalPanelPath = "ChallengePannelNormal";
    static constexpr const char* TotalPanelPath = "ChallengePannelTotal";

    // Empties the texts and looks up the panels' items (a missing one goes to `finder`).
    void Bind(const PartFinder& finder);
    void Init(const PauseDialogParam& param);
    void SetChallengeType(bool isSumChallengeStage);
    void SetMissionPrograss(const GameMission& mainMission, const GameMissions& subMissionArray,
                            std::int64_t score);
    void SetButtonAction(std::function<void()> resumeAction, std::function<void()> quitAction,
                         std::function<void()> retryAction);

    // Editor values.
    engine::Ref<engine::SceneObject> clearIcon;
    engine::Ref<engine::SceneObject> characterNormalObj;
    engine::Ref<engine::SceneObject> characterBossObj;
    engine::Ref<engine::Image> characterNormalImage;
    engine::Ref<engine::Image> characterBossImage;
    engine::Ref<UIText> titleText;
    engine::Ref<UIText> stageNumText;
    engine::Ref<UIText> areaNameText;
    engine::Ref<UIText> scoreText;
    engine::Ref<UIButton> resumeButton;
    engine::Ref<UIButton> quitButton;
    engine::Ref<UIButton> retryButton;
    engine::Ref<engine::SceneObject> mainMissionRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SceneObject> challengePannelNormalObj;
    engine::Ref<engine::SceneObject> challengePannelTotalObj;
    UIChallengePannel challengePannelNormal;
    UIChallengePannel challengePannelTotal;
    UIChallengePannel* challengePannel = nullptr;
    PauseDialogParam pauseDialogParam;
};

}  // namespace Zavel::Scenes::Game::UI::Pause
