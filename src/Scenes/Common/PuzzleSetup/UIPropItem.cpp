/*
 * Draws one prop slot of a deck as locked, empty or filled, and passes a tap on it to deck edit.
 * Init binds the slot number to the button, while SetPropItem redraws the slot and decides whether
 * that button reacts, so a working slot needs both. Icon and frame sprites are requested through
 * ChromeLoads and put in place by arrival handlers.
 */
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::PropItemIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::PropFrameLoader;
using Zavel::Scenes::DeckEdit::SettingViewType;

void UIPropItem::Init(int slotNo, DeckSlotClick deckClickCallback) {
    transitionDeckSceneButton->SetOnClickAction([slotNo, callback = std::move(deckClickCallback)] {
        if (callback) {
            callback(SettingViewType::Prop, slotNo);
        }
    });
}

void UIPropItem::SetPropItem(const std::optional<PropData>& prop, bool isUnlockedSlot,
                             bool isConfigurableProp,
                             Zavel::Common::Utility::LoadChecker* checker) {
    // The lock root and the lock icon follow different flags. With isUnlockedSlot true and
    // isConfigurableProp false, the root is shown but the icon is off.
    slotLockRoot->SetActive(!isConfigurableProp);
    lockIcon->Owner().SetActive(!isUnlockedSlot);
    slotOpenRoot->SetActive(isConfigurableProp);
    transitionDeckSceneButton->SetInteractable(isConfigurableProp);
    if (!isConfigurableProp) {
        return;
    }
    if (!prop) {
        // An empty slot stays tappable, because the button was already made interactable above.
        frameImage->SetSprite(blankFrameSprite);
        propItemImage->Owner().SetActive(false);
        return;
    }
    propItemImage->Owner().SetActive(true);
    // The icon is off until its sprite arrives, so a redraw does not show the former prop
    // meanwhile. The frame stays on and keeps its old sprite until the new one replaces it.
    propItemImage->SetEnabled(false);
    auto& loads = ChromeLoads::Current();
    loads.Sprite(PropItemIdLoader::GetIconSpritePath(prop->propKind, PropItemIdLoader::IconType::S),
                 checker, ShowSpriteOnArrival(propItemImage));
    loads.Sprite(PropFrameLoader::GetCharaCardFrameName(PropFrameLoader::FrameType::puzzleSetUp,
                                                        prop->frameGrade),
                 checker, SetSpriteOnArrival(frameImage));
}

void UIPropItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Without remapping, a clone would draw into the objects of the slot it was copied from.
    slotLockRoot = map.Remap(slotLockRoot);
    lockIcon = map.Remap(lockIcon);
    slotOpenRoot = map.Remap(slotOpenRoot);
    propItemImage = map.Remap(propItemImage);
    frameImage = map.Remap(frameImage);
    transitionDeckSceneButton = map.Remap(transitionDeckSceneButton);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
