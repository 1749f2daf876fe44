/*
 * Gives the tutorial play another round without sending a request. The coroutine shows a dialog
 * with a single OK answer, marks the play as continued and sets Restart, which UpdateState carries
 * out.
 */
#include "Scenes/Game/State/GameManagerStateContinueIntroduction.h"

#include <memory>
#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateContinueIntroduction::GameManagerStateContinueIntroduction(
    GameManagerSingle& manager)
    : GameManagerStateContinueBase(manager) {}

void GameManagerStateContinueIntroduction::StartState() {
    // Set first: the offer may answer before it first waits.
    state = EState::Select;
    // A refused offer becomes End, and the next update closes the play.
    if (!StartOffer(coContinue())) {
        state = EState::End;
    }
}

engine::Task GameManagerStateContinueIntroduction::coContinue() {
    co_await engine::WaitSeconds{0.5};
    const std::string text =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(RetryMessageId);
    // The coroutine and the dialog's callback share ownership of this flag, so the callback can
    // still write to it if the coroutine is gone before the dialog closes.
    auto closed = std::make_shared<bool>(false);
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(text.c_str(), [closed] { *closed = true; });
    while (!*closed) {
        co_await engine::NextFrame{};
    }
    // Recorded before Restart is set, so the mark is in place when the play starts over.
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
            EndPlay();
            break;
        case EState::Select:
        case EState::None:
            break;
    }
}

}  // namespace Zavel::Scenes::Game
