/*
 * Fills one recycled cell of the history list from the row model it is given, or hides the cell
 * when there is none. Texts are set directly, while icons are requested from a factory and put in
 * place by a callback. As the same cell serves many rows, each update sets or switches every part
 * that an earlier row may have left behind.
 */
#include "Scenes/Setting/GachaHistory/UIGachaHistoryListItem.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryModel.h"

namespace Zavel::Scenes::Setting::GachaHistory {

namespace {
using Zavel::Scenes::Common::Icon::ItemIcon;
using Zavel::Scenes::Common::Icon::ItemIconFactory;

// The arrived icon replaces what the place held: a recycled cell shows one row's icon. An
// icon whose place has gone meanwhile is dropped (PlaceIcon).
void placeIcon(const engine::Ref<engine::SceneObject>& place, const ItemIcon::ItemData& item) {
    // The callback keeps its own Ref to the place, so it can tell whether the place still exists
    // when the icon comes.
    ItemIconFactory::CreateIcon(ItemIcon::IconType::S, item, nullptr,
                                [place](engine::SceneObject* icon) {
                                    if (icon && place && !place->IsDestroyRequested()) {
                                        // Counts down from the last child, so removing one does
                                        // not shift those still to come: 3 children go as 2, 1, 0.
                                        // Testing `i > 0` and using `i - 1` keeps the unsigned
                                        // index from wrapping.
                                        for (std::size_t i = place->ChildCount(); i > 0; --i) {
                                            engine::SceneObject::Destroy(place->Child(i - 1));
                                        }
                                    }
                                    Common::Icon::PlaceIcon(place, icon);
                                });
}
}  // namespace

void UIGachaHistoryListItem::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    // The cast yields null for missing data as well as for another cell type, and both end as an
    // empty cell.
    const auto* model = dynamic_cast<const GachaHistoryModel*>(data);
    if (!model) {
        UpdateContentOnEmpty();
        return;
    }
    isEmpty = false;
    // Undoes the hiding by UpdateContentOnEmpty when the cell is used again.
    Owner().SetActive(true);
    // The item's name is a message id to be looked up, not the text itself.
    descriptionText->SetTextFromMessageMasterId(model->AcquiredItem.name);
    registTimeText->SetText(Common::Utility::DateUtility::ToString_yyyyMMddHHmm(model->RegistTime));
    placeIcon(itemIconParentObject, model->AcquiredItem);
    itemQtyText->SetEnabled(model->IsDisplayQty());
    if (model->IsDisplayQty()) {
        itemQtyText->SetText(model->GetItemQtyString());
    }
    conversionSourceItem->SetActive(model->IsExistsConversionSource);
    if (model->IsExistsConversionSource && model->ConversionSource) {
        // The icon goes below the object that carries the image component, so that object's
        // children are what gets replaced.
        placeIcon(engine::Ref<engine::SceneObject>(&conversionSourceItemIconImage->Owner()),
                  *model->ConversionSource);
    }
}

void UIGachaHistoryListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

void UIGachaHistoryListItem::OnCloned(const engine::CloneMap& map) {
    descriptionText = map.Remap(descriptionText);
    itemQtyText = map.Remap(itemQtyText);
    registTimeText = map.Remap(registTimeText);
    itemIconParentObject = map.Remap(itemIconParentObject);
    conversionSourceItem = map.Remap(conversionSourceItem);
    conversionSourceItemIconImage = map.Remap(conversionSourceItemIconImage);
}

}  // namespace Zavel::Scenes::Setting::GachaHistory
