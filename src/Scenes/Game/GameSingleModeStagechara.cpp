/*
 * Sends the HUD buttons and the pause dialog to their character puzzle versions and packs the
 * play's figures into the finish request. Without a UI manager the HUD calls do nothing.
 */
#include "Scenes/Game/GameSingleModeStagechara.h"

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameRecordLists.h"

namespace Zavel::Scenes::Game {

void GameSingleModeStagechara::SetButtonAction(const GameButtonActions& actions) {
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->SetButtonActionCharaPuzzle(actions);
    }
}

void GameSingleModeStagechara::ShowPauseDialog(std::int64_t score) {
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->ShowPauseDialogCharaPuzzle(score);
    }
}

Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest
GameSingleModeStagechara::CreateStageCharaFinishRequest() const {
    // May be null, in which case the request carries an empty card id.
    const GameCharaParam* main = gameParam->MainCharaParam();
    const GameRecord& record = playRecord();
    // The values fill the request by position. coinNum and maxComboNum are both 32-bit integers,
    // so swapping them would still compile.
    return {main ? main->CharaId() : std::string(),
            realNormalScore(),
            coinNum(),
            maxComboNum(),
            record.MainSkillNum(),
            record.FeverNum(),
            GameRecordLists::CreatePuzzleResultFuboDataList(record),
            GameRecordLists::CreatePuzzleResultChainList(record),
            record.GetChestDeleteList()};
}

}  // namespace Zavel::Scenes::Game
