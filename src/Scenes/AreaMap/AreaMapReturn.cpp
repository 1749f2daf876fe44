/*
 * Requests the area map's info and, when the answer arrives, passes it to the caller's callback
 * and then loads the area map scene with it. The scene change happens in the answer handler, so
 * the function itself returns before the scene is loaded.
 */
#include "Scenes/AreaMap/AreaMapReturn.h"

#include <memory>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/AreaMapInfoRequest.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::AreaMap {

namespace Http = Zavel::Common::Network::Http;

void ReturnToAreaMap(Http::RequestOption option,
                     std::function<void(const Http::Protocol::AreaMapInfoResponse&)> onAnswer) {
    Http::HttpManager::SendRequest<Http::Protocol::AreaMapInfoRequest,
                                   Http::Protocol::AreaMapInfoResponse>(
        {},
        [onAnswer = std::move(onAnswer)](const Http::Protocol::AreaMapInfoResponse& response) {
            // The callback is optional and empty by default; calling an empty std::function would
            // throw.
            if (onAnswer) {
                onAnswer(response);
            }
            // The answer is wrapped in a data pack of the type that AreaMapScene casts to when it
            // loads.
            SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap,
                                                std::make_shared<ToAreaSceneDataPack>(response),
                                                Zavel::Common::Transition::Pattern::Fade);
        },
        std::move(option));
}

}  // namespace Zavel::Scenes::AreaMap
