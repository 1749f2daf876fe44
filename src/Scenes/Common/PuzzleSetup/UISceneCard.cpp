/*
 * Draws one scene-card slot of a deck as locked, empty or filled, and passes a tap on it to deck
 * edit. Init binds the slot number to the button, and SetSceneCard may be called again for each
 * new deck to switch the views and request the card and frame sprites.
 */
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::SceneCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
using Zavel::Scenes::DeckEdit::SettingViewType;

void UISceneCard::Init(int slotNo, DeckSlotClick deckClickCallback) {
    transitionDeckSceneButton->SetOnClickAction([slotNo, callback = std::move(deckClickCallback)] {
        if (callback) {
            callback(SettingViewType::SceneCard, slotNo);
        }
    });
}

void UISceneCard::SetSceneCard(const std::optional<StageInfoSceneCard>& sceneCardData,
                               bool isUnlockedSlot, Zavel::Common::Utility::LoadChecker* checker) {
    // The two roots are opposites, so one of them is shown at a time, and the button reacts only
    // with the open one.
    cardSlotLockRoot->SetActive(!isUnlockedSlot);
    cardSlotOpenRoot->SetActive(isUnlockedSlot);
    transitionDeckSceneButton->SetInteractable(isUnlockedSlot);
    if (!isUnlockedSlot) {
        return;
    }
    // A card entry with an empty id counts as an empty slot, the same as no entry.
    if (!sceneCardData || sceneCardData->sceneCardId.empty()) {
        sceneCardImage->Owner().SetActive(false);
        sceneCardFrameImage->SetSprite(cardBlankSprite);
        // A previous card may have left the frame disabled while its sprite was loading. The blank
        // sprite is at hand, so the frame is turned back on directly.
        sceneCardFrameImage->SetEnabled(true);
        challengeBonusIconImage->Owner().SetActive(false);
        return;
    }
    sceneCardImage->Owner().SetActive(true);
    // Card and frame both stay off until their own sprite arrives, so the previous card is not
    // seen in the meantime.
    sceneCardImage->SetEnabled(false);
    sceneCardFrameImage->SetEnabled(false);
    auto& loads = ChromeLoads::Current();
    loads.Sprite(SceneCardIdLoader::GetCardMeidumName(sceneCardData->sceneCardId), checker,
                 ShowSpriteOnArrival(sceneCardImage));
    loads.Sprite(SceneCardFrameLoader::GetFrameSpriteName(
                     SceneCardFrameLoader::FrameType::PuzzleSetup, sceneCardData->rarity),
                 checker, ShowSpriteOnArrival(sceneCardFrameImage));
    // Set for every card, since the mark may still be on or off from the last one.
    challengeBonusIconImage->Owner().SetActive(sceneCardData->isStagemapBonus);
}

void UISceneCard::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Points the clone at its own child objects. The blank sprite is an asset rather than a scene
    // object, so it is left as copied.
    cardSlotLockRoot = map.Remap(cardSlotLockRoot);
    cardSlotOpenRoot = map.Remap(cardSlotOpenRoot);
    sceneCardImage = map.Remap(sceneCardImage);
    sceneCardFrameImage = map.Remap(sceneCardFrameImage);
    challengeBonusIconImage = map.Remap(challengeBonusIconImage);
    transitionDeckSceneButton = map.Remap(transitionDeckSceneButton);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
