/*
 * Requests the gacha banners and opens the selection popup with them, handing it an action that
 * brings the player back to the deck edit. The work is chained through callbacks: the banner
 * request goes out at once, the scene's own request only when the return action runs.
 */
#include "Scenes/DeckEdit/DeckEditGachaAction.h"

#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/GachaBannerListRequest.h"
#include "Common/Network/Http/Protocol/GachaBannerListResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Footer/FooterMenuDestinations.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::DeckEdit {

void OpenGachaFromDeckEdit(const DeckEditDisplayOption& option) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    using Zavel::Common::Network::Http::HttpManager;
    // The option is captured by value here and again in the inner callback, since the caller's
    // object may be gone by the time either runs.
    const auto sceneReturn = [option] {
        // The scene data is requested anew, so the deck edit reopens with the server's state at
        // the return, not the one from before the gacha.
        HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                                 Protocol::DeckEditSceneLoadResponseData>(
            {}, [option](const Protocol::DeckEditSceneLoadResponseData& answer) {
                SceneManager::Instance()->LoadScene(
                    SceneBuildIndex::DeckEdit,
                    std::make_shared<DeckEditSceneDataPack>(
                        std::make_shared<Protocol::DeckEditSceneLoadResponseData>(answer),
                        option.LoadPreviousScene, option),
                    Zavel::Common::Transition::Pattern::Fade);
            });
    };
    HttpManager::SendRequest<Protocol::GachaBannerListRequest, Protocol::GachaBannerListResponse>(
        {}, [sceneReturn](const Protocol::GachaBannerListResponse& response) {
            // An answer without a banner list opens the popup with an empty one.
            Scenes::Common::Footer::FooterMenuDestinations::Current().OpenGachaSelectionPopup(
                response.bannerGachaIdList.value_or(std::vector<std::string>{}), sceneReturn, true);
        });
}

}  // namespace Zavel::Scenes::DeckEdit
