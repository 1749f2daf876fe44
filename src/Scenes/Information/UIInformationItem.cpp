/*
 * Binds a recycled list row to the notice the scroll view hands it and reports taps to the
 * delegate by index. Content updates set isEmpty, and the tap handler installed by initCell reads
 * it when the tap comes.
 */
#include "Scenes/Information/UIInformationItem.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Information/InformationListItemModel.h"

namespace Zavel::Scenes::Information {

void UIInformationItem::initCell() {
    engine::Ref<UIInformationItem> self(this);
    // DataIndex is read at the tap and not captured here, so a row reused from index 2 to index 9
    // reports 9.
    button->SetOnClickAction([self] {
        if (self && !self->isEmpty && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
}

void UIInformationItem::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    // A null pointer and a model of another type both give null here, and the row is emptied.
    const auto* model = dynamic_cast<const InformationListItemModel*>(data);
    if (!model) {
        UpdateContentOnEmpty();
        return;
    }
    isEmpty = false;
    // Undoes the hiding by UpdateContentOnEmpty; without it a reused row would stay invisible.
    Owner().SetActive(true);
    informationHeadlineText->SetText(model->Data.title);
    periodText->SetText(
        Zavel::Scenes::Common::Utility::DateUtility::ToString_yyyyMMddHHmm(model->Data.publishDt));
    newIconImage->SetActive(model->Data.isNew);
}

void UIInformationItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

void UIInformationItem::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    informationHeadlineText = map.Remap(informationHeadlineText);
    periodText = map.Remap(periodText);
    newIconImage = map.Remap(newIconImage);
}

}  // namespace Zavel::Scenes::Information
