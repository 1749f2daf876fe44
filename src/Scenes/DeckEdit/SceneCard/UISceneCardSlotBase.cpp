/*
 * Wires a slot's button and thumbnail, then shows the slot's state by switching whole objects on
 * and off. Derived slots choose the thumbnail and pass it to initWith, which has to come before
 * the first redraw.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotBase.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

void UISceneCardSlotBase::initWith(std::function<void()> onTapped,
                                   UISceneCardThumbnail::FrameType frameType,
                                   engine::Ref<UISceneCardThumbnail> thumbnail,
                                   std::function<void()> onLongPressed) {
    sceneCardButton->SetOnClickAction(std::move(onTapped));
    SetDetailLongPress(*sceneCardButton, std::move(onLongPressed));
    // From here on redraw works on this thumbnail, whether it was copied or built in place.
    sceneCard = std::move(thumbnail);
    sceneCard->InitWith(frameType);
}

void UISceneCardSlotBase::redraw(const SceneCardSlotModel& slot,
                                 Zavel::Common::Utility::LoadChecker* checker) {
    // Empty and locked are read separately, so the locked mark can lie over either a card or the
    // empty mark.
    thumbnailArea->SetActive(!slot.IsEmpty);
    sceneCard->Owner().SetActive(!slot.IsEmpty);
    emptyObject->SetActive(slot.IsEmpty);
    // A locked slot is empty too, and shows both marks.
    lockedObject->SetActive(!slot.IsUnlocked);
    // An unlocked slot keeps its old text, hidden with the mark.
    if (!slot.IsUnlocked) {
        unlockConditionText->SetText(slot.UnlockConditionText);
    }
    // A slot that is not empty but has no content keeps the thumbnail's last picture.
    if (!slot.IsEmpty && slot.Content) {
        sceneCard->Redraw(*slot.Content, checker);
    }
}

// Derived slots call this first and then remap the references they add.
void UISceneCardSlotBase::OnCloned(const engine::CloneMap& map) {
    sceneCardButton = map.Remap(sceneCardButton);
    thumbnailArea = map.Remap(thumbnailArea);
    emptyObject = map.Remap(emptyObject);
    lockedObject = map.Remap(lockedObject);
    unlockConditionText = map.Remap(unlockConditionText);
    sceneCard = map.Remap(sceneCard);
}

}  // namespace Zavel::Scenes::DeckEdit
