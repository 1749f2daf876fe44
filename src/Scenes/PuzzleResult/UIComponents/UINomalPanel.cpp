/*
 * Prepares the normal panel by hiding its image and requesting the character silhouette, which
 * ShowSilhouette puts in place when it arrives.
 */
#include "Scenes/PuzzleResult/UIComponents/UINomalPanel.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/PuzzleResult/UIComponents/StagemapSilhouette.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UINomalPanel::Init(const std::string& stagemapId,
                        Zavel::Common::Utility::LoadChecker* checker) {
    // Turned off before the request, since the callback turns it on again once a sprite is there.
    stagemapImage->SetEnabled(false);
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader::
        LoadSilhouetteCharacter(stagemapId, checker, ShowSilhouette(stagemapImage));
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
