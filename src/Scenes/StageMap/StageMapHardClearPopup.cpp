/*
 * Runs the setup it shares with the other clear popup, then fills the character image with the
 * picture found by the map's id.
 */
#include "Scenes/StageMap/StageMapHardClearPopup.h"

#include <utility>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

void StageMapHardClearPopup::Initialize(const Response& response, std::function<void()> onClose,
                                        std::function<void()> playMapBgm) {
    // Both callbacks are moved on here and must not be used after this line.
    initialize(response, std::move(onClose), std::move(playMapBgm));
    if (characterImage) {
        // A missing picture is reported by the loader and leaves the image empty.
        characterImage->SetSprite(
            Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader::
                LoadHardClearPopupCharacterSync(response.stageMapId));
    }
}

}  // namespace Zavel::Scenes::StageMap
