/*
 * Fills the stage block with the card's picture, loaded asynchronously, and two texts looked up by
 * message id.
 */
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;

void UPuzzleSetupStageInfo::Init(const std::string& charaCardId,
                                 Zavel::Common::Utility::LoadChecker* checker) {
    // Hidden until its sprite arrives, so no blank white plate shows in the meantime.
    charaStageImage->SetEnabled(false);
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        CharaCardIdLoader::GetCardMediumName(charaCardId), checker,
        Zavel::Scenes::Common::ShowSpriteOnArrival(charaStageImage));
    // Both ids are constants, so the texts are the same for every card and only the picture
    // depends on charaCardId.
    stagemapNameText->SetTextFromMessageMasterId("G_Cstage_Stagename_0001");
    purposeText->SetTextFromMessageMasterId("G_Cstage_Setup_0001");
}

// Points the clone at its own picture and texts; otherwise Init on the clone would write into the
// source block.
void UPuzzleSetupStageInfo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaStageImage = map.Remap(charaStageImage);
    stagemapNameText = map.Remap(stagemapNameText);
    purposeText = map.Remap(purposeText);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
