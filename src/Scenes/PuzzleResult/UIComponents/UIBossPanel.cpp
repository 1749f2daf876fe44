/*
 * Prepares the boss panel by hiding its image and requesting the boss silhouette, which
 * ShowSilhouette puts in place when it arrives.
 */
#include "Scenes/PuzzleResult/UIComponents/UIBossPanel.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/PuzzleResult/UIComponents/StagemapSilhouette.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UIBossPanel::Init(const std::string& stagemapId,
                       Zavel::Common::Utility::LoadChecker* checker) {
    // Turned off before the request, since the callback turns it on again once a sprite is there.
    stagemapImage->SetEnabled(false);
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader::LoadSilhouetteBoss(
        stagemapId, checker, ShowSilhouette(stagemapImage));
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
