/*
 * Puts the card's medium picture on the result: the image is switched off first, then a load
 * counted on the caller's checker is started with a silhouette callback for that image.
 */
#include "Scenes/StageCharaPuzzleResult/UIComponents/UICharaPanel.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/PuzzleResult/UIComponents/StagemapSilhouette.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

void UICharaPanel::Init(const std::string& charaCardId,
                        Zavel::Common::Utility::LoadChecker* checker) {
    // Without an image no load is started, so nothing is counted on the checker.
    if (!stagemapImage) {
        return;
    }
    stagemapImage->SetEnabled(false);
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::LoadCardMedium(
        charaCardId, checker,
        Zavel::Scenes::PuzzleResult::UIComponents::ShowSilhouette(stagemapImage));
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
