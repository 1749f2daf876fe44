/*
 * Runs a single play as a set of states, one object per phase, and passes what depends on the mode
 * to a policy object made in Init. SetState is the one way here to change phase: it keeps the enum
 * value, the running state object and the HUD's pause button in step. The HUD's buttons come back
 * as callbacks, which either change state directly or leave a flag or a closed dialog for the
 * current state to notice. Board events go through the base manager first and then to the policy.
 */
#include "Scenes/Game/GameManagerSingle.h"

#include <stdexcept>

#include "Common/User/UserManager.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/State/GameManagerStateAfterSingle.h"
#include "Scenes/Game/State/GameManagerStateContinue.h"
#include "Scenes/Game/State/GameManagerStateCutin.h"
#include "Scenes/Game/State/GameManagerStateEnd.h"
#include "Scenes/Game/State/GameManagerStateLastBonus.h"
#include "Scenes/Game/State/GameManagerStateMove.h"
#include "Scenes/Game/State/GameManagerStateSkill.h"
#include "Scenes/Game/State/GameManagerStateStart.h"
#include "Scenes/Game/State/GameManagerStateTutorial.h"
#include "Scenes/Shop/FuboGemShopManager.h"

namespace Zavel::Scenes::Game {

void GameManagerSingle::Init() {
    // An unset factory and a factory that returns null both end in the throw below, so the rest of
    // the class can use the policy without checking it.
    modeProc = modeFactory ? modeFactory(gameParam->GameMode()) : nullptr;
    if (!modeProc) {
        throw std::runtime_error("GameManagerSingle: no mode policy for the play's mode");
    }
    modeProc->Init(*this, *gameParam);
    // The base runs last because the overrides it may call, such as initStateMachines and
    // initUIButtonAction, already need the policy.
    GameManager::Init();
}

void GameManagerSingle::initStateMachines() {
    stateMachineList.clear();
    stateMachineList.resize(StateCount);
    // Each state sits at the index of its enum value, which is the number SetState passes on. A
    // new EState value needs an entry here and a larger StateCount.
    auto put = [this](EState index, std::unique_ptr<GameManagerState> entry) {
        stateMachineList[static_cast<std::size_t>(index)] = std::move(entry);
    };
    put(EState::Tutorial, std::make_unique<GameManagerStateTutorial>(*this));
    put(EState::Start, std::make_unique<GameManagerStateStart>(*this));
    put(EState::Move, std::make_unique<GameManagerStateMove>(*this));
    put(EState::Cutin, std::make_unique<GameManagerStateCutin>(*this));
    put(EState::Skill, std::make_unique<GameManagerStateSkill>(*this));
    put(EState::After, std::make_unique<GameManagerStateAfterSingle>(*this));
    put(EState::Continue, modeProc->CreateStateContinueRequest());
    put(EState::LastBonus, std::make_unique<GameManagerStateLastBonus>(*this));
    put(EState::End, std::make_unique<GameManagerStateEnd>(*this));
    put(EState::RetireRequest, modeProc->CreateStateRetireRequest());
    put(EState::FinishRequest, modeProc->CreateStateFinishRequest());
    // The old state objects were destroyed by the clear above, so the current state must not go on
    // pointing to one of them.
    stateMachine = nullptr;
}

void GameManagerSingle::SetState(EState value) {
    // Written before the switch, so that code run by the new state's start already reads the new
    // value from State().
    state = value;
    setStateMachine(static_cast<int>(value));
    if (parts.uiManager) {
        // Refreshed on each change, since the answer depends on the state just set.
        parts.uiManager->SetPauseInteractable(IsPauseInteractableState());
    }
}

bool GameManagerSingle::IsPauseInteractableState() const {
    return !isPause && (state == EState::Move || state == EState::Cutin || state == EState::Skill);
}

bool GameManagerSingle::CheckContinue() const {
    return modeProc->CheckContinue(ContinuePercent());
}

void GameManagerSingle::ShowContinueDialog() {
    modeProc->ShowContinueDialog();
}

bool GameManagerSingle::IsVisibleContinueDialog() const {
    return !parts.uiManager || !parts.uiManager->IsVisibleContinueDialog();
}

void GameManagerSingle::onButtonContinueYes() {
    const GameContinueInfo* info = gameParam->ContinueInfo();
    // Without continue info the price is 0, which skips the shop and accepts the continue at once.
    const std::int64_t price = info ? info->ContinueGem() : 0;
    // Too few gems: the gem shop, and the dialog stays open with the balance the shop leaves
    // (the server charges the price; the play never does).
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // A missing user counts as short of gems whenever there is a price. With a price of 50 and a
    // balance of 30 the shop opens and isContinue stays as it was.
    if (price > 0 && (!user || user->GetTotalFuboGem() < price)) {
        if (!fuboGemShopManager) {
            fuboGemShopManager = Shop::FuboGemShopManager::Create();
        }
        fuboGemShopManager->Open(
            [this] {
                // Read again when the callback runs, because the balance taken before the shop
                // opened may be out of date.
                const auto now = Zavel::Common::User::UserManager::Instance().UserData();
                if (parts.uiManager) {
                    parts.uiManager->UpdateHaveGemContinueDialog(now ? now->GetTotalFuboGem() : 0);
                }
            },
            true);
        return;
    }
    // Set before the dialog is hidden, so whoever sees the dialog closed can already tell a yes
    // from a no.
    isContinue = true;
    if (parts.uiManager) {
        parts.uiManager->HideContinueDialog();
    }
}

// Leaves isContinue alone: a closed dialog without that flag is the refusal.
void GameManagerSingle::onButtonContinueNo() {
    if (parts.uiManager) {
        parts.uiManager->HideContinueDialog();
    }
}

void GameManagerSingle::ExecuteContinue() {
    setCharaSkillGauge(CharaInfo().MainCharaIndex(), 100, false);
    if (GameCombo* combo = GetGameCombo()) {
        combo->ResetComboTimer();
    }
    if (parts.gameSound) {
        parts.gameSound->PlaySE(GameSound::SE::Continue);
    }
    const GameContinueInfo* info = gameParam->ContinueInfo();
    // Without continue info the extra time is 0, and the play restarts with the time it has.
    ExecuteRestart(info ? static_cast<float>(info->ContinueTime()) : 0.0f);
}

void GameManagerSingle::ExecuteRestart(float restartTime) {
    // No extra time still restarts: a play left in the continue state would never end.
    if (restartTime > 0) {
        AddRemainingTime(restartTime, true);
    }
    UpdateUITime();
    SetState(EState::Start);
    // Time-up ended the touch input; the restarted play takes touches again.
    if (parts.gameInput) {
        parts.gameInput->SetState(IGameInput::EState::Wait);
    }
}

void GameManagerSingle::onButtonPause() {
    // A second press while paused, or a press during the start, the continue offer or the last
    // bonus, does nothing.
    if (!IsPauseInteractableState()) {
        return;
    }
    setPause(true);
    modeProc->ShowPauseDialog(parts.scoreManager ? parts.scoreManager->RealNormalScore() : 0);
}

void GameManagerSingle::OnApplicationPause(bool /*paused*/) {
    // The flag is ignored: either value takes the button's path, whose guard decides whether a
    // pause is possible now.
    onButtonPause();
}

void GameManagerSingle::OnButtonPauseClose() {
    setPause(false);
    if (parts.uiManager) {
        parts.uiManager->HidePauseDialog();
    }
}

void GameManagerSingle::onButtonPauseRetire() {
    // Set before SetState, so the request state can read it from its start on. Retire and retry
    // share that state and differ only in this value.
    result = EResult::Stagemap;
    SetState(EState::RetireRequest);
}

void GameManagerSingle::onButtonPauseRetry() {
    result = EResult::Setup;
    SetState(EState::RetireRequest);
}

void GameManagerSingle::initUIButtonAction() {
    GameButtonActions actions;
    actions.charaCardSkill = [this](int charaIndex) { OnButtonCharaCardSkill(charaIndex); };
    actions.sceneCardSkill = [this](int sceneCardIndex) { OnButtonSceneCardSkill(sceneCardIndex); };
    actions.pause = [this] { onButtonPause(); };
    actions.resume = [this] { OnButtonPauseClose(); };
    actions.quit = [this] { onButtonPauseRetire(); };
    actions.retry = [this] { onButtonPauseRetry(); };
    actions.continueYes = [this] { onButtonContinueYes(); };
    actions.continueNo = [this] { onButtonContinueNo(); };
    // The callbacks capture this manager, so the HUD must not call them after it is gone.
    modeProc->SetButtonAction(actions);
}

void GameManagerSingle::updateMission(bool forceMissionUpdate) {
    // Does nothing while there is no mode policy yet.
    if (modeProc) {
        modeProc->UpdateMission(forceMissionUpdate);
    }
}

void GameManagerSingle::initMission() {
    modeProc->initMission();
}

void GameManagerSingle::changeBlockSizeCallback(Blocks::BlockObject& block) {
    GameManager::changeBlockSizeCallback(block);
    modeProc->ChangeBlockSizeCallback(block);
}

std::int64_t GameManagerSingle::deleteBlockListCallback(
    Blocks::BlockList& deleteList, const Blocks::ReplenishBonusSize& replenishBonusSize) {
    // The base scores the deletion first; the policy then sees the list as the base left it and
    // cannot change the score returned.
    const std::int64_t score = GameManager::deleteBlockListCallback(deleteList, replenishBonusSize);
    modeProc->DeleteBlockListCallback(deleteList);
    return score;
}

void GameManagerSingle::endFever() {
    GameManager::endFever();
    modeProc->EndFever();
}

GameManager::EResult GameManagerSingle::getResult() const {
    return modeProc->GetResult();
}

}  // namespace Zavel::Scenes::Game
