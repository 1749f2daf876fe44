#include "Scenes/AreaMap/AreaMap.h"

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Area/AreaMapAreaManager.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

AreaMap::AreaMap() = default;
AreaMap::~AreaMap() = default;

void AreaMap::LoadResources(std::shared_ptr<ToAreaSceneDataPack>,
                            Zavel::Common::Utility::LoadChecker* loadChecker) {
    using Common::Dialog::AssetBundleItem;
    using Common::Dialog::AssetPath;
    const auto badges = Zavel::Common::User::UserManager::Instance().BadgeData();
    if (layerHeader) {
        // The scene does not wait for the header and its row.
        Common::Header::Header::Create(nullptr, *layerHeader);
        engine::Ref<AreaMap> self(this);
        Common::PlaceTemplate<Common::Header::HeaderOutsideButton>(
            AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
            nullptr, *layerHeader, [self, badges](Common::Header::HeaderOutsideButton& outside) {
                outside.Owner().SetActive(false);
                const bool contentToCome =
                    Zavel::Common::AssetBundle::AssetBundleDownloader::Instance()
                        .GetAddDownloadFileCount() > 0;
                outside.Initialize(true, badges->information() > 0, true, badges->presentbox(),
                                   true, contentToCome, [] { ReturnToAreaMap(); });
                if (self) {
                    self->headerOutsideButton = &outside;
                    self->showOutsideButtonsWhenPlayed();
                }
            });
    }
    if (layerArea) {
        areaManager = std::make_unique<AreaMapAreaManager>(*layerArea);
        // The map's content is laid out around the origin, which the extent always holds.
        areaManager->LoadResources(engine::Rect{}, loadChecker);
    }
}

engine::Task AreaMap::Play() {
    if (touchStopper) {
        touchStopper->SetActive(true);
    }
    isPlayed = true;
    showOutsideButtonsWhenPlayed();
    if (touchStopper) {
        touchStopper->SetActive(false);
    }
    co_return;
}

void AreaMap::showOutsideButtonsWhenPlayed() {
    // Whichever comes last, the row's template or the end of the arrival, shows it.
    if (isPlayed && headerOutsideButton) {
        headerOutsideButton->Owner().SetActive(true);
    }
}

}  // namespace Zavel::Scenes::AreaMap
