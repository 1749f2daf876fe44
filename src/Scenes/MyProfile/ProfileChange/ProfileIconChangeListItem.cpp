/*
 * Shows one icon model in a cell of the icon popup. UpdateContent sets the name and marks
 * directly, while the picture stays hidden until its sprite has come.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangeListItem.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangeListItemModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

void ProfileIconChangeListItem::UpdateContent(const ProfileIconChangeListItemModel& data) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
    if (imageIcon) {
        // Hidden before the load is asked for, so that the cell does not show its former picture
        // meanwhile, and so that an arrival during the call is not hidden again.
        imageIcon->Owner().SetActive(false);
        engine::Ref<engine::Image> icon = imageIcon;
        Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
            ProfileIconIdLoader::GetPath(data.Data.profileIconId), nullptr,
            [icon](std::shared_ptr<const engine::Sprite> sprite) {
                // The callback holds a reference to the image, not the cell, and tests it in case
                // the image has gone. Without a sprite the picture stays hidden.
                if (icon && sprite) {
                    icon->SetSprite(std::move(sprite));
                    icon->Owner().SetActive(true);
                }
            });
    }
    if (textIconName) {
        textIconName->SetTextFromMessageMasterId(data.Data.name);
    }
    showMarks(data.Data.profileIconId, data.Data.isNew, data.IsSet);
}

void ProfileIconChangeListItem::OnCloned(const engine::CloneMap& map) {
    UIProfileChangeListItem::OnCloned(map);
    imageIcon = map.Remap(imageIcon);
    textIconName = map.Remap(textIconName);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
