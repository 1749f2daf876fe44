/*
 * Shows the support slot of a deck page as disabled, unselected or holding a support card, and
 * forwards taps on it. Init stores whether the slot is unlocked, and SetSupportChara combines that
 * with the chosen support to pick the view, so Init has to come first. Unlike the other slots, it
 * keeps its own load checker instead of being handed one.
 */
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;

void UISupportSettings::Init(bool isUnlocked, std::function<void()> clickSupportCardCallback) {
    isUnlockedSupport = isUnlocked;
    supportButton->SetInteractable(isUnlocked);
    supportButton->SetOnClickAction([callback = std::move(clickSupportCardCallback)] {
        if (callback) {
            callback();
        }
    });
}

void UISupportSettings::SetSupportChara(const std::optional<SupportData>& selectedSupportData) {
    const bool hasSupport = !IsEmptySupport(selectedSupportData);
    // Just one of the three roots ends up active. A locked slot shows the disabled one whether or
    // not a support is chosen; an unlocked slot shows one of the other two.
    viewSupportSelectedRoot->SetActive(isUnlockedSupport && hasSupport);
    viewSupportNotSelectedRoot->SetActive(isUnlockedSupport && !hasSupport);
    viewSupportDisabledRoot->SetActive(!isUnlockedSupport);
    if (!hasSupport) {
        return;
    }
    // Made on the first support that needs loading, then kept for later changes.
    if (!checker) {
        checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    }
    // All three images are hidden before the new loads start, so parts of the former support do
    // not show beside those of the new one.
    for (engine::Image* image :
         {charaCardImage.Get(), charaCardFrameImage.Get(), blockImage.Get()}) {
        image->SetEnabled(false);
    }
    auto& loads = ChromeLoads::Current();
    // Reading through the optional here relies on IsEmptySupport being true for an absent support.
    const std::string& id = selectedSupportData->charaCardId;
    loads.Sprite(CharaCardIdLoader::GetCardMediumName(id), checker.get(),
                 ShowSpriteOnArrival(charaCardImage));
    loads.Sprite(
        CharaCardFrameLoader::GetCharaCardFrameName(
            CharaCardFrameLoader::FrameType::PuzzleSetupSupport, selectedSupportData->frameType),
        checker.get(), ShowSpriteOnArrival(charaCardFrameImage));
    loads.Sprite(CharaCardIdLoader::GetBlockBaseName(id), checker.get(),
                 ShowSpriteOnArrival(blockImage));
}

void UISupportSettings::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    viewSupportSelectedRoot = map.Remap(viewSupportSelectedRoot);
    viewSupportNotSelectedRoot = map.Remap(viewSupportNotSelectedRoot);
    viewSupportDisabledRoot = map.Remap(viewSupportDisabledRoot);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    blockImage = map.Remap(blockImage);
    supportButton = map.Remap(supportButton);
    // The clone makes its own checker when needed, instead of sharing the source's and mixing
    // their loads.
    checker = nullptr;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
