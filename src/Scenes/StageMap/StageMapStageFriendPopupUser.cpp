/*
 * Writes one friend's data into the entry's parts, then asks for the profile icon, whose callback
 * sets the picture and shows the entry. OnCloned points the parts at the copy's own objects, so on
 * a copy it has to run before Initialize.
 */
#include "Scenes/StageMap/StageMapStageFriendPopupUser.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

void StageMapStageFriendPopupUser::Initialize(const FriendInfo& friendInfo) {
    // Hidden before the icon is asked for: if the loader answered at once, hiding afterwards would
    // undo the callback's showing.
    Owner().SetActive(false);
    if (levelText) {
        levelText->SetTextFromMessageMasterIdFormat("G_stage_friend_lv", friendInfo.level);
    }
    if (profileTitleText) {
        profileTitleText->SetMessageMasterId(friendInfo.profielTitleMsgId);
    }
    if (userNameText) {
        // A name the player wrote: markup in it shows as written, whatever the template says.
        userNameText->SetRichText(false);
        userNameText->SetText(friendInfo.nicknameText);
    }
    Zavel::Common::Utility::SetActiveIfPresent(usedObject, friendInfo.isPuzzleItemUsed);
    Zavel::Common::Utility::SetActiveIfPresent(notUsedObject, !friendInfo.isPuzzleItemUsed);
    // The icon may come after the entry is gone, so the callback tests this reference before it
    // touches anything.
    engine::Ref<StageMapStageFriendPopupUser> self(this);
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader::LoadIcon(
        friendInfo.profielIconId, nullptr, [self](std::shared_ptr<const engine::Sprite> sprite) {
            if (!self || !sprite) {
                return;
            }
            // A template without an icon image still shows its entry once the sprite has come.
            if (self->profileIconImage) {
                self->profileIconImage->SetSprite(std::move(sprite));
            }
            self->Owner().SetActive(true);
        });
}

void StageMapStageFriendPopupUser::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    levelText = map.Remap(levelText);
    profileTitleText = map.Remap(profileTitleText);
    userNameText = map.Remap(userNameText);
    profileIconImage = map.Remap(profileIconImage);
    usedObject = map.Remap(usedObject);
    notUsedObject = map.Remap(notUsedObject);
}

}  // namespace Zavel::Scenes::StageMap
