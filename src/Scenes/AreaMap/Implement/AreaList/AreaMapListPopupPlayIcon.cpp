/*
 * Sets up one play icon row from its server entry: the tap, the name, the picture and the mark for
 * a newly opened icon. The picture arrives through a callback, so the row can be on show before
 * its image is set.
 */
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupPlayIcon.h"

#include <memory>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapListPopupPlayIcon::Initialize(const IconData& data) {
    if (button) {
        // The action and its parameter are copied into the handler, because `data` is only a
        // reference and the tap comes after Initialize has returned.
        button->SetOnClickAction([action = data.action, parameter = data.actionParameter] {
            Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003);
            AreaMapUtility::PlayIconAction(action, parameter);
        });
    }
    if (nameText) {
        nameText->SetTextFromMessageMasterId(data.nameMsgId);
    }
    engine::Ref<engine::Image> icon = iconImage;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapPlayIconIdLoader::
        LoadAreaMapListIcon(data.playIconId, nullptr,
                            [icon](std::shared_ptr<const engine::Sprite> sprite) {
                                // The callback holds its own reference to the image, not the row,
                                // and leaves the picture alone if that reference is empty or no
                                // sprite came.
                                if (icon && sprite) {
                                    icon->SetSprite(std::move(sprite));
                                }
                            });
    if (newIconObject) {
        newIconObject->SetActive(data.isNewOpen);
    }
}

void AreaMapListPopupPlayIcon::OnCloned(const engine::CloneMap& map) {
    iconImage = map.Remap(iconImage);
    button = map.Remap(button);
    newIconObject = map.Remap(newIconObject);
    nameText = map.Remap(nameText);
}

}  // namespace Zavel::Scenes::AreaMap
