/*
 * Sends the tutorial play's save and turns the answer into the next scene. With introduction data
 * the introduction opens on a pack built from it, and without it the title opens with no pack.
 */
#include "Scenes/Game/State/GameManagerStateFinishRequestIntroduction.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Scenes/Introduction/IntroductionDataPack.h"

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void GameManagerStateFinishRequestIntroduction::createRequest(GameManager&) {
    // The request is built by calling createFinishRequest at the time of sending, not when the
    // state is constructed. The answer callback holds this, so the state has to exist until the
    // answer arrives.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::IntroductionSaveRequest,
                                                           Protocol::IntroductionSaveResponse>(
        createFinishRequest(),
        [this](const Protocol::IntroductionSaveResponse& response) {
            // An answer without the introduction has nowhere to resume: the title starts over.
            if (!response.introductionData) {
                SetNext(SceneBuildIndex::Title, nullptr);
                return;
            }
            SetNext(
                SceneBuildIndex::Introduction,
                std::make_shared<Introduction::IntroductionDataPack>(*response.introductionData));
        },
        createRequestOption());
}

}  // namespace Zavel::Scenes::Game
