/*
 * Draws one prop slot. An empty slot is settled at once from the template's own sprite, while a
 * filled one requests the icon and the frame as two separate loads, each handed the caller's
 * checker and each setting its image when it arrives.
 */
#include "Scenes/Common/PlayResultDetails/UIPropItem.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"

namespace Zavel::Scenes::Common::PlayResultDetails {

namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;

void UIPropItem::SetPropItemImage(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop,
    Zavel::Common::Utility::LoadChecker* checker) {
    if (!prop) {
        propItemImage->Owner().SetActive(false);
        frameImage->SetSprite(blankFrameSprite);
        return;
    }
    // An earlier call without a prop may have switched the picture off.
    propItemImage->Owner().SetActive(true);
    ChromeLoads::Current().Sprite(
        Loaders::IdLoader::PropItemIdLoader::GetIconSpritePath(
            prop->propKind, Loaders::IdLoader::PropItemIdLoader::IconType::S),
        checker, SetSpriteOnArrival(propItemImage));
    ChromeLoads::Current().Sprite(
        Loaders::Loader::PropFrameLoader::GetCharaCardFrameName(
            Loaders::Loader::PropFrameLoader::FrameType::playData, prop->frameGrade),
        checker, SetSpriteOnArrival(frameImage));
}

// The copied references still name the original's images; without the remap a cloned slot would
// draw into the slot it was copied from.
void UIPropItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    propItemImage = map.Remap(propItemImage);
    frameImage = map.Remap(frameImage);
}

}  // namespace Zavel::Scenes::Common::PlayResultDetails
