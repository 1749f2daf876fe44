/*
 * Loads a scene card's frame and small picture under one checker, puts each on its image as it
 * arrives, and lets the checker report the end of both.
 */
#include "Scenes/Common/SceneCard/UIUserSceneCardIcon.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::SceneCard {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
}  // namespace

void UIUserSceneCardIcon::UpdateIcon(const std::string& sceneCardId, std::int32_t rarity,
                                     std::function<void()> callback) {
    // Made anew for each update. The loads are handed only a raw pointer, so the member keeps the
    // checker alive after this function returns.
    checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Set before either load starts, so that even a load finishing at once finds the callback in
    // place.
    checker->SetOnAllFinish(std::move(callback));
    Frames::LoadSceneCardFrame(Frames::FrameType::S, rarity, checker.get(),
                               SetSpriteOnArrival(frameImage));
    SceneCardIdLoader::LoadCardSmall(sceneCardId, checker.get(), SetSpriteOnArrival(iconImage));
}

void UIUserSceneCardIcon::OnCloned(const engine::CloneMap& map) {
    iconImage = map.Remap(iconImage);
    frameImage = map.Remap(frameImage);
}

}  // namespace Zavel::Scenes::Common::SceneCard
