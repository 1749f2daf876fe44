/*
 * Draws one scene-card slot. The id decides between the empty frame, set directly with no load,
 * and a pair of loads for picture and frame that fill their images on arrival; rarity affects the
 * frame alone and is ignored for an empty slot.
 */
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"

namespace Zavel::Scenes::Common::PlayResultDetails {

namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;

void UISceneCard::SetSceneCard(const std::optional<std::string>& sceneCardId, std::int32_t rarity,
                               Zavel::Common::Utility::LoadChecker* checker) {
    if (!sceneCardId || sceneCardId->empty()) {
        sceneCardImage->Owner().SetActive(false);
        sceneCardFrameImage->SetSprite(emptyCardSprite);
        return;
    }
    // Slots can be refilled, so this undoes the hiding done for an empty card.
    sceneCardImage->Owner().SetActive(true);
    ChromeLoads::Current().Sprite(
        Loaders::IdLoader::SceneCardIdLoader::GetCardMeidumName(*sceneCardId), checker,
        SetSpriteOnArrival(sceneCardImage));
    ChromeLoads::Current().Sprite(
        Loaders::Loader::SceneCardFrameLoader::GetFrameSpriteName(
            Loaders::Loader::SceneCardFrameLoader::FrameType::PlayData, rarity),
        checker, SetSpriteOnArrival(sceneCardFrameImage));
}

// Points a clone at its own two images. The empty-card sprite is left out because it is a shared
// picture, not an object inside the cloned tree.
void UISceneCard::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    sceneCardImage = map.Remap(sceneCardImage);
    sceneCardFrameImage = map.Remap(sceneCardFrameImage);
}

}  // namespace Zavel::Scenes::Common::PlayResultDetails
