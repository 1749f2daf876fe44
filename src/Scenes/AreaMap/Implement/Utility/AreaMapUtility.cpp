/*
 * Carries the map's taps on to their destinations. Entering a stage map is a chain of callbacks,
 * download, then information request, then scene load, and each step starts from the completion of
 * the one before. The play icons take a shorter way that depends on their action: a direct call, a
 * question to the player or a request that ends in a popup. Both functions return before the
 * destination is reached, so the callbacks carry their own copies of what they need.
 */
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/GachaBannerListRequest.h"
#include "Common/Network/Http/Protocol/GachaBannerListResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectReturn.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapUtility::EnterStageMap(const StageMapIconData& stageMapIconData,
                                   std::function<void()> onContentReady) {
    namespace Http = Zavel::Common::Network::Http;
    // The hard map's content is fetched together with the map's own, when there is one. Ids \"a\"
    // and \"b\" give a list of two, while an empty hard id gives just \"a\". The request further
    // down names the first id alone.
    std::vector<std::string> ids{stageMapIconData.stageMapId};
    if (!stageMapIconData.hardStageMapId.empty()) {
        ids.push_back(stageMapIconData.hardStageMapId);
    }
    // The id is copied and the action moved into the callback, because `stageMapIconData` is a
    // reference to the caller's data and may not last until the download ends.
    AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
        ids,
        [stageMapId = stageMapIconData.stageMapId, ready = std::move(onContentReady)] {
            // Runs before the request is sent, so what the caller starts here, such as the icon's
            // voice, does not wait for the server's answer. An empty action is skipped.
            if (ready) {
                ready();
            }
            Http::HttpManager::SendRequest<Http::Protocol::StageMapInfoRequest,
                                           Http::Protocol::StageMapInfoResponse>(
                Http::Protocol::StageMapInfoRequest(stageMapId, ""),
                [](const Http::Protocol::StageMapInfoResponse& response) {
                    // The scene is loaded from the answer's callback because the stage map
                    // receives its data in the pack built here; the response is turned into that
                    // pack while the reference to it is still valid.
                    SceneManager::Instance()->LoadScene(
                        SceneBuildIndex::StageMap,
                        std::make_shared<StageMap::StageMapDataPack>(response, std::nullopt),
                        Zavel::Common::Transition::Pattern::Fade);
                });
        },
        nullptr);
}

// The string argument is unnamed because no action uses it. There is no default branch, so a value
// outside the listed actions does nothing.
void AreaMapUtility::PlayIconAction(PlayIconActionType action, const std::string&) {
    switch (action) {
        case PlayIconActionType::charastage:
            StagecharaSelectStage::LoadStagecharaSelectStage();
            break;
        case PlayIconActionType::multistage:
            // The scene changes from the Yes callback alone; No has no action, so the player stays
            // on the area map.
            Zavel::Common::Dialog::SystemDialog::CreateYesNoDialog(
                "大玉パズルへ遷移しますか？",
                [] {
                    SceneManager::Instance()->LoadScene(
                        SceneBuildIndex::MultiMatching,
                        std::make_shared<MultiMatching::ToMultiMatchingSceneDataPack>(),
                        Zavel::Common::Transition::Pattern::Fade);
                },
                nullptr);
            break;
        case PlayIconActionType::fubofubojinja: {
            namespace Http = Zavel::Common::Network::Http;
            // The popup needs the banner ids, so it is created when the answer comes and not at
            // the tap.
            Http::HttpManager::SendRequest<Http::Protocol::GachaBannerListRequest,
                                           Http::Protocol::GachaBannerListResponse>(
                {}, [](const Http::Protocol::GachaBannerListResponse& response) {
                    // An answer without a list is treated as an empty list, so the popup is
                    // created either way. The action passed with it leads back to the area map.
                    Gacha::UI::GachaSelectionPopup::Create(
                        response.bannerGachaIdList.value_or(std::vector<std::string>{}),
                        [] { ReturnToAreaMap(); }, true);
                });
            break;
        }
    }
}

}  // namespace Zavel::Scenes::AreaMap
