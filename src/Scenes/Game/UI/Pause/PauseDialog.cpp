/*
 * Shows a stage's names, picture, challenges and progress in the pause dialog. Bind comes first
 * and finds the two challenge panels; Init then fills the names and the picture and keeps the
 * parameter. SetChallengeType reads that kept parameter to fill one panel, and SetMissionPrograss
 * refreshes the score, the clear mark and the chosen panel.
 */
#include "Scenes/Game/UI/Pause/PauseDialog.h"

#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/UI/ChallengeDescription.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Game::UI::Pause {

void PauseDialog::Bind(const PartFinder& finder) {
    for (UIText* text :
         {titleText.Get(), stageNumText.Get(), areaNameText.Get(), scoreText.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    if (engine::SceneObject* icon = clearIcon.Get()) {
        icon->SetActive(false);
    }
    challengePannelNormalObj = finder.find(NormalPanelPath);
    challengePannelTotalObj = finder.find(TotalPanelPath);
    // Each panel gets a finder that starts at its own object, so both can look up the same
    // relative paths.
    challengePannelNormal.Bind(finder.Below(NormalPanelPath));
    challengePannelTotal.Bind(finder.Below(TotalPanelPath));
}

void PauseDialog::Init(const PauseDialogParam& param) {
    titleText->SetTextFromMessageMasterId("G_Cstage_Pause_0001");
    stageNumText->SetTextFromMessageMasterId(param.StagemapNameTextId());
    areaNameText->SetTextFromMessageMasterId(param.StageNameTextId());
    // One picture gets the sprite and the other kind's object is hidden. Nothing here switches an
    // object on, so the one to be shown has to be active already.
    if (param.IsBossStage()) {
        characterBossImage->SetSprite(param.CharaSprite());
        characterNormalObj->SetActive(false);
    } else {
        characterNormalImage->SetSprite(param.CharaSprite());
        characterBossObj->SetActive(false);
    }
    // SetChallengeType takes the main and the star challenges from this copy, so Init has to run
    // before it.
    pauseDialogParam = param;
}

void PauseDialog::SetChallengeType(bool isSumChallengeStage) {
    (isSumChallengeStage ? challengePannelNormalObj : challengePannelTotalObj)->SetActive(false);
    // From here on progress goes to this panel alone: true picks the total panel and hides the
    // normal one, false the reverse.
    challengePannel = isSumChallengeStage ? &challengePannelTotal : &challengePannelNormal;
    PlaceDescription(pauseDialogParam.MainStageChallengeData(), DescriptionKind::ResultMain,
                     *mainMissionRoot);
    challengePannel->Init(pauseDialogParam.StageChallengeDataArray());
}

void PauseDialog::SetMissionPrograss(const GameMission& mainMission,
                                     const GameMissions& subMissionArray, std::int64_t score) {
    clearIcon->SetActive(mainMission.IsSuccess());
    scoreText->SetTextFromMessageMasterIdFormat("G_Cstage_Pause_0002",
                                                engine::FormatNumber(score, "#,0"));
    // The pointer is null until SetChallengeType has run; before that only the clear mark and the
    // score are updated.
    if (challengePannel) {
        challengePannel->SetMissionPrograss(mainMission.IsSuccess(), subMissionArray);
    }
}

void PauseDialog::SetButtonAction(std::function<void()> resumeAction,
                                  std::function<void()> quitAction,
                                  std::function<void()> retryAction) {
    resumeButton->SetOnClickAction(std::move(resumeAction));
    quitButton->SetOnClickAction(std::move(quitAction));
    retryButton->SetOnClickAction(std::move(retryAction));
}

// Remaps the editor references only. The panels and their objects are set by Bind, so Bind has to
// run on the copy as well.
void PauseDialog::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    for (engine::Ref<engine::SceneObject>* o :
         {&clearIcon, &characterNormalObj, &characterBossObj, &mainMissionRoot}) {
        *o = map.Remap(*o);
    }
    characterNormalImage = map.Remap(characterNormalImage);
    characterBossImage = map.Remap(characterBossImage);
    for (engine::Ref<UIText>* text : {&titleText, &stageNumText, &areaNameText, &scoreText}) {
        *text = map.Remap(*text);
    }
    for (engine::Ref<UIButton>* button : {&resumeButton, &quitButton, &retryButton}) {
        *button = map.Remap(*button);
    }
}

}  // namespace Zavel::Scenes::Game::UI::Pause
