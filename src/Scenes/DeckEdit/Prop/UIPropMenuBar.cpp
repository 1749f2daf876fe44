/*
 * Runs the bar above the prop list: its buttons report to a delegate, and its look follows the
 * setting mode. InitWith sets the actions, joins the mode listeners and fills the texts. Later
 * changes come in through the mode event, SetPropQtyTexts and UpdateSortButtonText.
 */
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Prop/IPropMenuBarDelegate.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// The sort panel is bound by the view, which owns its dialog.
void UIPropMenuBar::InitWith(IPropMenuBarDelegate* propMenuBarDelegate, int qty, int qtyLimit) {
    // The delegate is captured as a plain pointer. The check covers only a null one, so a delegate
    // that is given must outlive this action.
    sellModeButton->SetOnClickAction([propMenuBarDelegate] {
        if (propMenuBarDelegate) {
            propMenuBarDelegate->OnSellModeButtonTapped();
        }
    });
    qtyLimitExtendButton->SetOnClickAction([propMenuBarDelegate] {
        if (propMenuBarDelegate) {
            propMenuBarDelegate->OnQtyLimitExtendButtonTapped();
        }
    });
    PropSettingModeController::Instance().AddModeListener(this);
    // The listener hears only later changes, so the first look is set by hand, as Equip.
    applyLook(PropSettingMode::Equip);
    SetPropQtyTexts(qty, qtyLimit);
    UpdateSortButtonText();
    possessLabelText->SetTextFromMessageMasterId("G_prop_possession_msg");
}

// The look depends on the new mode alone, so the old one is ignored.
void UIPropMenuBar::OnPropSettingModeChanged(PropSettingMode /*before*/, PropSettingMode after) {
    applyLook(after);
}

// Only Sell differs: the guide shows while the button and the count are hidden. Enhance gives sell
// = false and so looks the same as Equip.
void UIPropMenuBar::applyLook(PropSettingMode mode) {
    const bool sell = mode == PropSettingMode::Sell;
    sellModeButton->Owner().SetActive(!sell);
    possessArea->SetActive(!sell);
    sellGuiteText->Owner().SetActive(sell);
}

void UIPropMenuBar::SetPropQtyTexts(int qty, int qtyLimit) {
    qtyText->SetText(std::to_string(qty));
    qtyLimitText->SetText(std::to_string(qtyLimit));
}

// Reads the sort state kept for props at the moment of the call, so call it again after that state
// changes.
void UIPropMenuBar::UpdateSortButtonText() {
    sortPanel->SetSortButtonText(
        DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::Prop));
}

void UIPropMenuBar::OnCloned(const engine::CloneMap& map) {
    sellModeButton = map.Remap(sellModeButton);
    sellGuiteText = map.Remap(sellGuiteText);
    possessArea = map.Remap(possessArea);
    possessLabelText = map.Remap(possessLabelText);
    qtyLimitExtendButton = map.Remap(qtyLimitExtendButton);
    qtyText = map.Remap(qtyText);
    qtyLimitText = map.Remap(qtyLimitText);
    sortPanel = map.Remap(sortPanel);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
