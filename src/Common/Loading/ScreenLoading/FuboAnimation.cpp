/*
 * Picks the sprite for the Image on its own object once, at creation, from the character id in the
 * save data.
 */
#include "Common/Loading/ScreenLoading/FuboAnimation.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Loading::ScreenLoading {

void FuboAnimation::OnCreate() {
    using Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    engine::Image* image = Owner().GetComponent<engine::Image>();
    // Stored before the check, so the reference is null when the object has no Image.
    fuboImage = image;
    if (!image) {
        return;
    }
    // Hidden first, so the return below for a missing id leaves the picture off.
    image->SetEnabled(false);
    const auto charaCardId =
        SavePrefs::SavePrefs::Get<std::string>(SavePrefs::SaveKey::MainDeckCharaCardId);
    if (!charaCardId) {
        return;
    }
    // Both paths start from the same id; the in-build one turns it into a resource name first.
    engine::SpritePtr sprite = User::UserManager::Instance().UserData()->IsInitializeDownloaded()
                                   ? CharaCardIdLoader::LoadBlockBase(*charaCardId)
                                   : Resource::ResourceLoader::Load<const engine::Sprite>(
                                         CharaCardIdLoader::GetBlockBaseName(*charaCardId));
    image->SetSprite(std::move(sprite));
    image->SetEnabled(true);
}

}  // namespace Zavel::Common::Loading::ScreenLoading
