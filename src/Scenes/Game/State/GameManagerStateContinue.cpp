/*
 * Takes the continue offer from dialog to outcome. The coroutine and the request's callbacks
 * report by writing state, and UpdateState acts on it in a later update. Accepting passes through
 * Request, Wait and Restart, declining goes to End, and a failed request goes to Error.
 */
#include "Scenes/Game/State/GameManagerStateContinue.h"

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PuzzleContinueGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleContinueGameRespone.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/State/PlayRequestError.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

GameManagerStateContinue::GameManagerStateContinue(GameManagerSingle& manager)
    : GameManagerStateContinueBase(manager) {}

void GameManagerStateContinue::StartState() {
    // Set first: the offer may answer before it first waits.
    state = EState::Select;
    // An offer that may not open goes straight to End, so the next update ends the play.
    if (!StartOffer(coContinue())) {
        state = EState::End;
    }
}

engine::Task GameManagerStateContinue::coContinue() {
    managerSingle.ShowContinueDialog();
    // Whatever the name suggests, the loop runs while IsVisibleContinueDialog is false; true is
    // what lets the answer be read.
    while (!managerSingle.IsVisibleContinueDialog()) {
        co_await engine::NextFrame{};
    }
    if (managerSingle.IsContinue()) {
        if (IGameSound* sound = manager.GameSound()) {
            sound->PlayCharaVoice(manager.CharaInfo().MainCharaIndex(),
                                  GameSound::VoiceType::game_continue_y);
        }
        state = EState::Request;
        co_return;
    }
    co_await engine::WaitSeconds{0.2};
    state = EState::End;
}

// Both callbacks capture this, so the state object must still exist when the answer arrives.
void GameManagerStateContinue::createRequest() {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::PuzzleContinueGameRequest,
                                                           Protocol::PuzzleContinueGameRespone>(
        Protocol::PuzzleContinueGameRequest{},
        [this](const Protocol::PuzzleContinueGameRespone&) { state = EState::Restart; },
        PlayRequestOption([this] { state = EState::Error; }));
}

void GameManagerStateContinue::UpdateState(float) {
    switch (state) {
        case EState::Request:
            // Set before sending, so the request goes out once and an answer given during the call
            // is not overwritten by Wait.
            state = EState::Wait;
            createRequest();
            break;
        case EState::Restart:
            // Cleared first, so later updates do not continue the play a second time.
            state = EState::None;
            managerSingle.ExecuteContinue();
            break;
        case EState::End:
            EndPlay();
            break;
        case EState::Error:
            // A failed request leaves for the title scene with no data pack, without going through
            // EndPlay.
            manager.Final(SceneBuildIndex::Title, nullptr);
            if (IGameSound* sound = manager.GameSound()) {
                sound->StopBGM();
            }
            state = EState::None;
            break;
        case EState::Select:
        case EState::Wait:
        case EState::None:
            break;
    }
}

}  // namespace Zavel::Scenes::Game
