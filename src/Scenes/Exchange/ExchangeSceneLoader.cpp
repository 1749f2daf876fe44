/*
 * Fetches the store's data first and changes scene second, so the Exchange scene opens with its
 * answer already in the pack.
 */
#include "Scenes/Exchange/ExchangeSceneLoader.h"

#include <memory>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ExchangeStoreRequest.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Exchange/ExchangeSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::Exchange {

// Returns once the request is handed over; the scene change happens in the response callback.
void ExchangeSceneLoader::LoadScene(std::function<void()> loadPreviousSceneAction) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ExchangeStoreRequest,
                                                           Protocol::ExchangeStoreResponse>(
        {}, [back = std::move(loadPreviousSceneAction)](
                const Protocol::ExchangeStoreResponse& response) {
            // The response arrives by const reference and the captured action is const too, so the
            // pack takes copies of both.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Exchange, std::make_shared<ExchangeSceneDataPack>(response, back),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace Zavel::Scenes::Exchange
