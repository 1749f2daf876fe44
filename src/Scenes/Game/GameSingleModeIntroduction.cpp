/*
 * Supplies the tutorial's pause dialog, its rule for a continue and its closing save request, with
 * mission progress taken from the inherited missionManager.
 */
#include "Scenes/Game/GameSingleModeIntroduction.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

void GameSingleModeIntroduction::ShowPauseDialog(std::int64_t /*score*/) {
    const std::string text =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(PauseMessageId);
    // The callback copies the manager pointer instead of capturing this, so it needs the manager,
    // not this mode, to be alive when OK is pressed.
    GameManagerSingle* manager = gameManager;
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
        text.c_str(), [manager] { manager->OnButtonPauseClose(); });
}

// Nearness to the target plays no part, so the percentage is ignored.
bool GameSingleModeIntroduction::CheckContinue(std::int32_t /*continuePercent*/) {
    const auto& main = missionManager.MainMission();
    return main && !main->IsSuccess();
}

Zavel::Common::Network::Http::Protocol::IntroductionSaveRequest
GameSingleModeIntroduction::CreateFinishRequest() const {
    return {Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::puzzle_cleared,
            {},
            realNormalScore()};
}

}  // namespace Zavel::Scenes::Game
