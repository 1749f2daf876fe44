#include "Scenes/Game/State/GameManagerStateContinueIntroduction.h"

#include <memory>
#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateContinueIntroduction::GameManagerStateContinueIntroduction(
    GameManagerSingle& manager)
    : GameManagerState(manager), managerSingle(manager) {}

void GameManagerStateContinueIntroduction::StartState() {
    if (!managerSingle.CheckContinue()) {
        state = EState::End;
        return;
    }
    state = EState::Select;
    if (IGameSound* sound = manager.GameSound()) {
        sound->PlayBGM(IGameSound::BGM::Continue);
    }
    manager.StartTask(coContinue());
}

engine::Task GameManagerStateContinueIntroduction::coContinue() {
    co_await engine::WaitSeconds{0.5};
    const std::string text =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(RetryMessageId);
    auto closed = std::make_shared<bool>(false);
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(text.c_str(), [closed] { *closed = true; });
    while (!*closed) {
        co_await engine::NextFrame{};
    }
    managerSingle.IsContinue(true);
    state = EState::Restart;
}

void GameManagerStateContinueIntroduction::UpdateState(float) {
    switch (state) {
        case EState::Restart:
            // The whole time again, without the gauge, combo and sound of a bought continue.
            state = EState::None;
            managerSingle.ExecuteRestart(manager.GetLimitTime());
            break;
        case EState::End:
            managerSingle.SetState(GameManagerSingle::EState::End);
            if (IGameSound* sound = manager.GameSound()) {
                sound->StopBGM();
            }
            break;
        case EState::Select:
        case EState::None:
            break;
    }
}

}  // namespace Zavel::Scenes::Game
