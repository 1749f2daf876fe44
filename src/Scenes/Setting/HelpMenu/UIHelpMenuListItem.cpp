/*
 * Draws one recycled cell as either a category bar or an article button and reports taps to the
 * delegator. The tap handler is set in initCell, apart from the row data, so it reads the cell's
 * current state instead of a captured row.
 */
#include "Scenes/Setting/HelpMenu/UIHelpMenuListItem.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Setting/HelpMenu/HelpMenuItemModel.h"

namespace Zavel::Scenes::Setting::HelpMenu {

using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;

void UIHelpMenuListItem::initCell() {
    buttonHelpTitle = objHelpTitleButton->GetComponent<Zavel::Common::UIComponents::UIButton>();
    if (!buttonHelpTitle) {
        return;
    }
    engine::Ref<UIHelpMenuListItem> self(this);
    buttonHelpTitle->SetOnClickAction([self] {
        // DataIndex is read at tap time because the cell may show another row by then. An empty
        // cell, or one without a delegator, ignores the tap.
        if (self && !self->isEmpty && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
}

void UIHelpMenuListItem::UpdateContent(IRecycleCellData* data) {
    // A null pointer or a different data type fails the cast and hides the cell.
    const auto* model = dynamic_cast<const HelpMenuItemModel*>(data);
    if (!model) {
        UpdateContentOnEmpty();
        return;
    }
    isEmpty = false;
    // Undoes the hiding by UpdateContentOnEmpty when the cell is used again.
    Owner().SetActive(true);
    objCategoryBar->SetActive(model->IsCategory);
    objHelpTitleButton->SetActive(!model->IsCategory);
    if (model->IsCategory) {
        textCategory->SetText(model->LabelText);
    } else {
        textHelpTitle->SetText(model->LabelText);
    }
}

void UIHelpMenuListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

// buttonHelpTitle is not remapped, because initCell derives it from objHelpTitleButton.
void UIHelpMenuListItem::OnCloned(const engine::CloneMap& map) {
    objCategoryBar = map.Remap(objCategoryBar);
    objHelpTitleButton = map.Remap(objHelpTitleButton);
    textCategory = map.Remap(textCategory);
    textHelpTitle = map.Remap(textHelpTitle);
}

}  // namespace Zavel::Scenes::Setting::HelpMenu
