/*
 * Draws one cell of the prop list from a prop and the flags its caller chose. The cell keeps no
 * prop, so Redraw sets each part both ways, on or off, and nothing of an earlier prop remains when
 * a cell is drawn again for another.
 */
#include "Scenes/DeckEdit/Prop/UIPropCell.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropCell::Redraw(const PropModel& prop, bool isDisabled, bool favoriteShown,
                        bool favoriteEnabled) {
    nameText->SetText(prop.DisplayName());
    propInfo->Redraw(&prop);
    equippedMark->SetActive(prop.IsSetInSlot || prop.IsEquippedOnCard);
    chosenFrame->SetColor(prop.IsSelected ? DeckEditLook::CellChosen : DeckEditLook::Cell);
    disableMask->SetActive(isDisabled);
    button->SetInteractable(!isDisabled);
    favoriteButton->Owner().SetActive(favoriteShown);
    // Independent of isDisabled, so a masked cell can still have a working favourite switch.
    favoriteButton->SetInteractable(favoriteEnabled);
    favoriteButton->Owner().GetComponent<engine::Image>()->SetColor(
        prop.Data->isFavorite ? FavoriteOn : FavoriteOff);
}

// A clone starts with the template's references; each is pointed at the clone's own part here. A
// new reference needs its line too, or the clone would draw on the template.
void UIPropCell::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    chosenFrame = map.Remap(chosenFrame);
    nameText = map.Remap(nameText);
    propInfo = map.Remap(propInfo);
    equippedMark = map.Remap(equippedMark);
    disableMask = map.Remap(disableMask);
    favoriteButton = map.Remap(favoriteButton);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
