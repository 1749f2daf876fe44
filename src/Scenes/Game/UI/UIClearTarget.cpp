/*
 * Shows the main target in one of several forms and passes progress and fading on to the form in
 * use. init looks up the parts and hides what the mode has no use for; InitClearTarget then picks
 * the form from the first challenge's condition. Until that has happened clearTarget is null, so
 * SetProgress does nothing and SetFadeSkill tints just the two clear images.
 */
#include "Scenes/Game/UI/UIClearTarget.h"

#include "Common/Master/Data/StageChallengeMaster.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

namespace {

using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

bool hasFirstMission(const GameParam& gameParam) {
    const auto& missions = gameParam.GameMissions();
    return !missions.empty() && missions.front();
}

// The condition of the stage's first challenge; none without one.
std::optional<Condition> firstCondition(const GameParam& gameParam) {
    const GameStageInfo* stage = gameParam.StageInfo();
    // The conditional makes a temporary optional, which the const reference keeps alive to the end
    // of the function. Without a stage it is empty and the test below returns.
    const auto& list = stage ? stage->GetStageData().challengeList : std::nullopt;
    if (!list || list->empty() || !list->front().stageChallengeMaster) {
        return std::nullopt;
    }
    return list->front().stageChallengeMaster->conditionType;
}

}  // namespace

void UIClearTarget::init(const GameParam& gameParam) {
    clearImageBase = part<engine::Image>("Clear/Base/PanTargetScoreBase01");
    clearTxtImageBase = part<engine::Image>("Clear/Text/TxtTargetClear02");
    clearAnimator = part<engine::Animator>("Clear");
    scoreObject = child("Score");
    bossObject = child("Boss");
    scoreForm.Bind(partFinder().Below("Score"));
    bossParts.Bind(partFinder().Below("Boss"));
    // HideClearAnimation dereferences the animator, so a widget lacking its parts has to leave
    // before it.
    if (!IsUsable()) {
        return;
    }
    HideClearAnimation();
    if (gameParam.GameMode() == GameParam::EMode::Multi) {
        setEnableUI(false);
    } else if (!hasFirstMission(gameParam)) {
        // No target to show; the widget stays on for the play's broadcasts.
        show(baseObject, false);
    }
}

void UIClearTarget::InitClearTarget(const GameParam& gameParam) {
    const std::optional<Condition> condition = firstCondition(gameParam);
    // An empty condition compares unequal to both values, so a stage without a challenge falls to
    // the score form.
    const bool isBoss = condition == Condition::boss || condition == Condition::mid_boss;
    show(scoreObject, !isBoss);
    show(bossObject, isBoss);
    if (!gameParam.StageInfo()) {
        return;
    }
    // Reset first, because just the plain boss branch sets it; after a mid-boss or score stage the
    // position reads (0, 0, 0).
    bossGaugePos = {};
    if (condition == Condition::mid_boss) {
        bossForm = std::make_unique<ClearTarget::ClearTargetMidBoss>(bossParts);
        clearTarget = bossForm.get();
    } else if (condition == Condition::boss) {
        bossForm = std::make_unique<ClearTarget::ClearTargetBoss>(bossParts);
        bossGaugePos = bossForm->GaugePos();
        clearTarget = bossForm.get();
    } else {
        clearTarget = &scoreForm;
    }
    clearTarget->Init(gameParam, charaMainColor, fadeColor);
}

void UIClearTarget::SetProgress(const GameMission& mainMission) {
    if (clearTarget) {
        clearTarget->SetProgress(mainMission);
    }
}

void UIClearTarget::StartClearAnimation() {
    clearAnimator->Owner().SetActive(true);
    clearAnimator->SetEnabled(true);
    clearAnimator->Play("LabelTargetClear01");
}

void UIClearTarget::HideClearAnimation() {
    clearAnimator->Owner().SetActive(false);
    clearAnimator->SetEnabled(false);
}

void UIClearTarget::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    if (clearTarget) {
        clearTarget->SetFadeSkill(value);
    }
    tint(clearImageBase.Get(), value);
    tint(clearTxtImageBase.Get(), value);
}

}  // namespace Zavel::Scenes::Game::UI
