/*
 * Turns the difference between two mission states into HUD, timer and sound calls. Update notes
 * whether the main mission is met and which star is open, lets the inner missionManager
 * recalculate, then compares. Init has to come first, as it hands over the parameters and the
 * score and coin managers.
 */
#include "Scenes/Game/GameSingleModeMissionManager.h"

#include "Scenes/Game/GameRecord.h"

namespace Zavel::Scenes::Game {

namespace {

// A template without a play record counts nothing.
const GameRecord& recordOf(const GameManager& gameManager) {
    static const GameRecord none;
    const IGameRecord* record = gameManager.GameRecord();
    return record ? record->PlayRecord() : none;
}

bool isMet(const GameMissionManager::GameMissionPtr& mission) {
    return mission && mission->IsSuccess();
}

}  // namespace

void GameSingleModeMissionManager::Init(GameManager& gameManager, const GameParam& gameParam) {
    missionManager.Init(gameParam, gameManager.ScoreManager(), gameManager.CoinManager());
}

void GameSingleModeMissionManager::Update(GameManager& gameManager, bool forceMissionUpdate) {
    // The list holds pointers, so a star found before the update shows its new state when read
    // again after it.
    const auto& subs = missionManager.SubMissions();
    const bool mainWasMet = isMet(missionManager.MainMission());
    // Only the first star still open is watched, so stars won together sound once.
    int watchedStar = -1;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        if (!subs[i]->IsSuccess()) {
            // With stars met, open and open this stops at 1. If the last two are won in one
            // update, only entry 1 is tested below and StarGet plays once.
            watchedStar = static_cast<int>(i);
            break;
        }
    }
    const bool changed =
        missionManager.Update(gameManager.CharaInfo(), recordOf(gameManager),
                              gameManager.GetGameTimer(), gameManager.GetGameCombo());
    // Leaving here also skips the met and lost checks below.
    if (!changed && !forceMissionUpdate) {
        return;
    }
    IUIManager* ui = gameManager.UIManager();
    IGameSound* sound = gameManager.GameSound();
    if (ui) {
        ui->SetMissionProgress(missionManager.MainMission().get(), subs);
    }
    const bool mainIsMet = isMet(missionManager.MainMission());
    // A met challenge can be lost again, which takes back the success time. Comparing before with
    // after makes each branch run on a change only, not on every frame.
    if (mainWasMet && !mainIsMet) {
        gameManager.GetGameTimer().ResetMissionSuccessTime();
        if (ui) {
            ui->FailGameMission();
        }
    } else if (!mainWasMet && mainIsMet) {
        gameManager.GetGameTimer().UpdateMissionSuccessTime();
        if (ui) {
            ui->ClearGameMission();
        }
        if (sound) {
            sound->PlaySE(GameSound::SE::SkillPointBoost);
        }
    }
    if (watchedStar >= 0 && subs[static_cast<std::size_t>(watchedStar)]->IsSuccess() && sound) {
        sound->PlaySE(GameSound::SE::StarGet);
    }
}

// Stars have no say in the result, and a missing main mission counts as Failed.
GameManager::EResult GameSingleModeMissionManager::GetResult() const {
    return isMet(missionManager.MainMission()) ? GameManager::EResult::Success
                                               : GameManager::EResult::Failed;
}

}  // namespace Zavel::Scenes::Game
