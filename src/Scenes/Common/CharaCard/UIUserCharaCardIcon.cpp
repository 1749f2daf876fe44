/*
 * Loads the mascot block, frame and small picture of a user's card icon under a checker of its
 * own. The checker runs the caller's callback when the loads are finished, so UpdateIcon itself
 * returns without waiting.
 */
#include "Scenes/Common/CharaCard/UIUserCharaCardIcon.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
}  // namespace

void UIUserCharaCardIcon::UpdateIcon(
    const std::string& charaCardId,
    Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade frameGrade,
    std::function<void()> callback) {
    // Each update gets a new checker, so its loads aren't counted together with those of an
    // earlier call. The member keeps it alive, since the loaders are handed only a raw pointer.
    checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Set before the first load starts, so the callback is in place even if a load finishes at
    // once.
    checker->SetOnAllFinish(std::move(callback));
    CharaCardIdLoader::LoadBlockBase(charaCardId, checker.get(), SetSpriteOnArrival(fuboImage));
    Frames::LoadCharaCardFrame(Frames::FrameType::S, frameGrade, checker.get(),
                               SetSpriteOnArrival(frameImage));
    CharaCardIdLoader::LoadCardSmall(charaCardId, checker.get(), SetSpriteOnArrival(iconImage));
    if (bgmImage) {
        bgmImage->SetActive(false);
    }
}

void UIUserCharaCardIcon::OnCloned(const engine::CloneMap& map) {
    iconImage = map.Remap(iconImage);
    frameImage = map.Remap(frameImage);
    fuboImage = map.Remap(fuboImage);
    bgmImage = map.Remap(bgmImage);
}

}  // namespace Zavel::Scenes::Common::CharaCard
