/*
 * Shows one prop at a time in a reusable list cell and routes its input. initCell sets the button
 * actions once, and UpdateContent then swaps the prop beneath them, so the actions look up the
 * current prop when they fire. Mode and sort key are read during UpdateContent, so a change in
 * either reaches the cell only at its next update.
 */
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/Prop/CoinIconFactory.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropRecycleCellDelegateImpl.h"
#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropRecycleCell::initCell() {
    // The actions hold this reference and test it before use. They also test the prop, so an empty
    // cell reports nothing.
    engine::Ref<UIPropRecycleCell> self(this);
    button->SetOnClickAction([self] {
        if (self && self->prop && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
    // A hold goes to the list's delegate with the cell itself, while a click sends only the index
    // to the grid's delegator.
    SetDetailLongPress(*button, [self] {
        if (self && self->prop && self->propRecycleCellDelegate) {
            self->propRecycleCellDelegate->OnPropCellLongPressed(*self);
        }
    });
    favoriteButton->Owner().GetComponent<engine::Image>()->SetColor(FavoriteOff);
    favoriteButton->SetOnClickAction([self] {
        if (self && self->prop && self->propRecycleCellDelegate) {
            self->propRecycleCellDelegate->OnPropCellFavoriteButtonTapped(*self);
        }
    });
    // Made once here because the icon does not depend on the prop; making it in UpdateContent
    // would add another at each reuse.
    CoinIconFactory::Create(nullptr, *coinIconArea);
}

// The switch shows only while the list is sorted by favourites and takes taps in Equip mode;
// a prop the mode does not take ignores taps and holds.
void UIPropRecycleCell::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    // Null data and data of another type both give null here and take the empty path. The cell
    // does not own the prop, which must stay alive while it is shown.
    prop = dynamic_cast<const PropModel*>(data);
    if (!prop || !propRecycleCellDelegate) {
        UpdateContentOnEmpty();
        return;
    }
    const auto& modes = PropSettingModeController::Instance();
    const bool equip = modes.CurrentMode == PropSettingMode::Equip;
    nameText->SetText(prop->DisplayName());
    propInfo->Redraw(prop, propRecycleCellDelegate->CellDrawLoads());
    sellPriceText->SetText(std::to_string(prop->Data->sellPrice));
    equippedMark->SetActive(prop->IsSetInSlot || prop->IsEquippedOnCard);
    chosenFrame->SetColor(prop->IsSelected ? DeckEditLook::CellChosen : DeckEditLook::Cell);
    // Equip asks whether the current character can wear the prop; every other mode asks whether it
    // can be consumed. In Sell mode a prop that is not consumable gets the mask and a dead button,
    // even if the character could wear it.
    const bool disabled = equip
                              ? !prop->IsEquippableTo(propRecycleCellDelegate->GetCurrentCharaId())
                              : !prop->IsConsumable();
    disableMask->SetActive(disabled);
    button->SetInteractable(!disabled);
    // Needs both the favourite sort key and a prop that can be enhanced.
    favoriteButton->Owner().SetActive(
        propRecycleCellDelegate->IsCurrentSortKey(DeckEditSortKey::Favorite) &&
        prop->IsEnhancable());
    favoriteButton->SetInteractable(modes.isFavoriteButtonEnableMode());
    favoriteButton->Owner().GetComponent<engine::Image>()->SetColor(
        prop->Data->isFavorite ? FavoriteOn : FavoriteOff);
}

// Dropping the prop silences the click, hold and favourite actions, which all test it.
void UIPropRecycleCell::UpdateContentOnEmpty() {
    prop = nullptr;
    Owner().SetActive(false);
}

// prop is left out because it points to list data, not to a part of the template.
void UIPropRecycleCell::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    chosenFrame = map.Remap(chosenFrame);
    nameText = map.Remap(nameText);
    propInfo = map.Remap(propInfo);
    equippedMark = map.Remap(equippedMark);
    disableMask = map.Remap(disableMask);
    favoriteButton = map.Remap(favoriteButton);
    sellPriceText = map.Remap(sellPriceText);
    coinIconArea = map.Remap(coinIconArea);
    propRecycleCellDelegate = map.Remap(propRecycleCellDelegate);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
