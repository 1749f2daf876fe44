/*
 * Fills the deck plate with one play's character card, block, two scene cards and three items.
 * Init sets the texts directly and requests the pictures, passing the same checker along each time
 * so that the caller can follow them together. The references it writes to are set by the template
 * builder and redirected in OnCloned, which has to happen before Init runs on a copy.
 */
#include "Scenes/PlayResultDetails/UIDeck.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PlayResultDetails {

namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;
using Scenes::Common::ChromeLoads;
using Scenes::Common::SetSpriteOnArrival;

void UIDeck::Init(const PlayDataDeck& deckData, OpenType openType,
                  Zavel::Common::Utility::LoadChecker* checker) {
    titleText->SetTextFromMessageMasterId("G_playresult_main_002");
    const bool highScore = openType == OpenType::HighScoreResult;
    // Switched in both directions, so the outcome does not depend on the state the note had
    // before; its message is set only for a recorded high score.
    annotationText->Owner().SetActive(highScore);
    if (highScore) {
        annotationText->SetTextFromMessageMasterId("G_playresult_main_044");
    }
    using Loaders::IdLoader::CharaCardIdLoader;
    using Loaders::Loader::CharaCardFrameLoader;
    ChromeLoads& loads = ChromeLoads::Current();
    loads.Sprite(CharaCardIdLoader::GetCardLargeName(deckData.charaCardId), checker,
                 SetSpriteOnArrival(charaCardImage));
    loads.Sprite(CharaCardFrameLoader::GetCharaCardFrameName(
                     CharaCardFrameLoader::FrameType::PlayData, deckData.frameType),
                 checker, SetSpriteOnArrival(charaCardFrameImage));
    // The block picture is found from the same character id as the large card, while the frame
    // above depends on frameType.
    loads.Sprite(CharaCardIdLoader::GetBlockBaseName(deckData.charaCardId), checker,
                 SetSpriteOnArrival(blockImage));
    sceneCard1->SetSceneCard(deckData.sceneCardId1, deckData.sceneCardRarity1, checker);
    sceneCard2->SetSceneCard(deckData.sceneCardId2, deckData.sceneCardRarity2, checker);
    propItem1->SetPropItemImage(deckData.prop1, checker);
    propItem2->SetPropItemImage(deckData.prop2, checker);
    propItem3->SetPropItemImage(deckData.prop3, checker);
}

// A reference added to the class needs a line here too, or a copy would go on changing the
// source's part.
void UIDeck::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    annotationText = map.Remap(annotationText);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    blockImage = map.Remap(blockImage);
    sceneCard1 = map.Remap(sceneCard1);
    sceneCard2 = map.Remap(sceneCard2);
    propItem1 = map.Remap(propItem1);
    propItem2 = map.Remap(propItem2);
    propItem3 = map.Remap(propItem3);
}

}  // namespace Zavel::Scenes::PlayResultDetails
