/*
 * Adds the card's texts, rank gauge, buttons and selection mark to the base slot. InitWith hands
 * the built-in thumbnail to the base, and Redraw lets the base switch the shared parts before it
 * fills in the details.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotForSetting.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotModel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSelectFrame.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

// The thumbnail already stands in the layout, so nothing is copied here.
void UISceneCardSlotForSetting::InitWith(std::function<void()> onTapped,
                                         std::function<void()> onLongPress,
                                         std::function<void()> onRemoveButtonTapped,
                                         std::function<void()> onRaiseButtonTapped) {
    initWith(std::move(onTapped), UISceneCardThumbnail::FrameType::DeckEditSceneCardFrame,
             sceneCardInstance, std::move(onLongPress));
    removeButton->SetOnClickAction(std::move(onRemoveButtonTapped));
    raiseButton->SetOnClickAction(std::move(onRaiseButtonTapped));
}

void UISceneCardSlotForSetting::Redraw(const SceneCardSlotModel& slot,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    redraw(slot, checker);
    // A locked slot never shows as selected. For an unlocked one, emptiness picks which of the two
    // marks appears.
    selectedFrame->SetActive(slot.IsSelected && slot.IsUnlocked, slot.IsEmpty);
    // A locked slot can show the card it holds, but nothing raises it there.
    raiseButton->Owner().SetActive(slot.IsUnlocked && !slot.IsEmpty && slot.Content);
    // Stops before the content is read, as it may be missing. The remove button needs no switching
    // here: it hangs from the thumbnail area, which the base hides for an empty slot.
    if (slot.IsEmpty || !slot.Content || slot.Content->IsEmptyContent) {
        return;
    }
    const SceneCardModel& card = *slot.Content;
    skillDescText->SetTextFromMessageMasterId(card.UserData().skillDescMsgId);
    skillParamText->SetText(card.UserData().displaySkillParamText);
    cardNameText->SetTextFromMessageMasterId(card.Data->sceneCardNameMsgId);
    // The gauge data is read without a check, so a card that gets this far must have it.
    skillExpGauge->Redraw(*card.RankExpGaugeData);
}

void UISceneCardSlotForSetting::OnCloned(const engine::CloneMap& map) {
    UISceneCardSlotBase::OnCloned(map);
    // After InitWith, this and the base's `sceneCard` name the same thumbnail, and each has to be
    // remapped.
    sceneCardInstance = map.Remap(sceneCardInstance);
    selectedFrame = map.Remap(selectedFrame);
    cardNameText = map.Remap(cardNameText);
    skillDescText = map.Remap(skillDescText);
    skillParamText = map.Remap(skillParamText);
    skillExpGauge = map.Remap(skillExpGauge);
    removeButton = map.Remap(removeButton);
    raiseButton = map.Remap(raiseButton);
}

}  // namespace Zavel::Scenes::DeckEdit
