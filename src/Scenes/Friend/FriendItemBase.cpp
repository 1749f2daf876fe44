/*
 * Fills a player's row with the data that the friend panels share and connects its buttons.
 * InitializeItem sets the texts, starts the picture loads, stores the player and then lets the
 * derived row add its part through initializeItem. Buttons set up with wire look up the stored
 * player when tapped, so filling a row again also changes whom its existing handlers act on.
 */
#include "Scenes/Friend/FriendItemBase.h"

#include <string>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Friend {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;

void FriendItemBase::InitializeItem(const FriendData& data,
                                    Zavel::Common::Utility::LoadChecker* checker) {
    userNameText->SetText(data.nicknameText);
    // The title is optional in a row's template; the texts around it are used untested and must be
    // set.
    if (profileTitle) {
        profileTitle->SetProfileTitle(data.profileTitleId);
    }
    levelText->SetTextFromMessageMasterIdFormat("G_friendList_listitem_level", data.level);
    highScoreHeaderText->SetTextFromMessageMasterId("G_friendList_listitem_highscore");
    highScoreText->SetTextFromMessageMasterIdFormat("G_friendList_listitem_highscore_fmt",
                                                    data.highScore);
    lastPlayTimeHeaderText->SetTextFromMessageMasterId("G_friendList_listitem_lastplaytime");
    lastPlayTimeText->SetText(
        data.lastPlayDt ? Common::Utility::DateUtility::ToFormattedLastPlayTime(*data.lastPlayDt)
                        : std::string());
    // The checker goes along with both picture loads, so the caller can follow them.
    ProfileIconIdLoader::LoadIcon(data.profileIconId, checker,
                                  Common::ShowSpriteOnArrival(profileIconImage));
    if (data.supportCharaCardId.empty()) {
        blockImage->SetEnabled(false);
    } else {
        CharaCardIdLoader::LoadBlockBase(data.supportCharaCardId, checker,
                                         Common::ShowSpriteOnArrival(blockImage));
    }
    // Stored before the hook runs, so a derived row that calls Data() or UserNo() there already
    // sees the new player.
    friendData = data;
    initializeItem(friendData, checker);
}

void FriendItemBase::wire(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                          Handler handler) {
    // A row kind without this button leaves the reference null and is skipped.
    if (!button) {
        return;
    }
    engine::Ref<FriendItemBase> self(this);
    button->SetOnClickAction([self, handler = std::move(handler)] {
        // A tap on a destroyed row, or one wired with a null handler, does nothing.
        if (self && handler) {
            handler(self->friendData);
        }
    });
}

// Derived rows call this first and then remap the references they add.
void FriendItemBase::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    userNameText = map.Remap(userNameText);
    profileTitle = map.Remap(profileTitle);
    levelText = map.Remap(levelText);
    highScoreHeaderText = map.Remap(highScoreHeaderText);
    highScoreText = map.Remap(highScoreText);
    lastPlayTimeHeaderText = map.Remap(lastPlayTimeHeaderText);
    lastPlayTimeText = map.Remap(lastPlayTimeText);
    profileIconImage = map.Remap(profileIconImage);
    blockImage = map.Remap(blockImage);
    profileButton = map.Remap(profileButton);
}

}  // namespace Zavel::Scenes::Friend
