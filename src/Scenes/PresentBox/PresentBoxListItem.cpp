/*
 * Binds one recycled list cell to a row and keeps the icon, which arrives by callback, in step
 * with it. UpdateContent fills the texts and hands the icon to requestIcon; UpdateContentOnEmpty
 * hides the cell. Both raise binding, and the icon callback compares it with the value at request
 * time, because the cell may have moved on to another row by then. The tap handler passes the
 * cell's current index to the delegator, and isPresentRow decides whether the button is enabled.
 */
#include "Scenes/PresentBox/PresentBoxListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/Icon/SameIconPicture.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/PresentBox/PresentItemModel.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PresentBox {

using Zavel::Scenes::Common::Icon::ItemIcon;
using Zavel::Scenes::Common::Icon::ItemIconFactory;
using Zavel::Scenes::Common::Utility::DateUtility;

// Takes the button from objButton, so in a clone that reference must already have been remapped by
// OnCloned. Without a UIButton the cell can still show rows but has no tap handler.
void PresentBoxListItem::initCell() {
    buttonItem =
        objButton ? objButton->GetComponent<Zavel::Common::UIComponents::UIButton>() : nullptr;
    if (!buttonItem) {
        return;
    }
    engine::Ref<PresentBoxListItem> self(this);
    buttonItem->SetOnClickAction([self] {
        // DataIndex is read when the tap happens, not when the handler is set, so a reused cell
        // reports the row it shows now.
        if (self && !self->isEmpty && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
}

void PresentBoxListItem::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    // A null pointer and data of another type both make the cast yield null, and the cell is then
    // treated as empty.
    const auto* row = dynamic_cast<const PresentItemModel*>(data);
    if (!row) {
        UpdateContentOnEmpty();
        return;
    }
    isEmpty = false;
    Owner().SetActive(true);
    // Raised, like the other row fields, before requestIcon, which copies binding and whose
    // enableButton reads isPresentRow.
    ++binding;
    shownPresentId = row->PresentId;
    isPresentRow = row->IsPresentContent;
    objButton->SetActive(!row->IsAttentionText);
    objMessage->SetActive(row->IsAttentionText);
    // The header row has no icon, so none is requested; the raised binding still discards an icon
    // pending from the previous row.
    if (row->IsAttentionText) {
        textAttention->SetTextFromMessageMasterId(row->AttentionTextMsgId);
        return;
    }
    requestIcon(*row);
    // A row without an item falls back to a default ItemData, so the texts are still overwritten
    // and nothing of the previous row stays.
    const PresentItemModel::ItemData item = row->Item.value_or(PresentItemModel::ItemData{});
    textTitle->SetTextWithEllipsisWhenOverflow(
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(item.name), "...");
    textQty->SetTextFromMessageMasterIdFormat("G_common_format_qty_x", item.qty);
    textDetail->SetText(row->Message);
    auto* foundation = objButton->GetComponent<engine::Image>();
    if (row->IsHistoryLog) {
        textPeriod->SetTextFromMessageMasterIdFormat(
            "G_presentBox_due_005", row->PresentTime
                                        ? DateUtility::ToString_yyyyMMddHHmm(*row->PresentTime)
                                        : std::string());
        // The background is set on both kinds of row, since a reused cell may still carry the
        // sprite of the other kind.
        if (foundation && spriteBtnHistoryFoundation) {
            foundation->SetSprite(spriteBtnHistoryFoundation);
        }
        return;
    }
    if (foundation && spriteBtnPresentFoundation) {
        foundation->SetSprite(spriteBtnPresentFoundation);
    }
    // The remaining time is worked out against the clock at binding, so the text changes only when
    // the row is bound again.
    const PeriodText period = PresentPeriodText(row->PresentTime, DateUtility::Now());
    if (period.value) {
        textPeriod->SetTextFromMessageMasterIdFormat(period.msgId, *period.value);
    } else {
        textPeriod->SetTextFromMessageMasterId(period.msgId);
    }
}

void PresentBoxListItem::enableButton() {
    if (buttonItem) {
        // A history row does not react but reads as plainly as a present: its button is off
        // rather than greyed as one that cannot be pressed.
        buttonItem->SetInteractable(true);
        buttonItem->SetEnabled(isPresentRow);
    }
}

void PresentBoxListItem::requestIcon(const PresentItemModel& row) {
    // Reuses the icon already in place when the picture is the same, which avoids a new request.
    // The child count guards against a remembered item whose icon object is gone.
    if (row.Item && shownIconItem && Common::Icon::SameIconPicture(*shownIconItem, *row.Item) &&
        objItemIconParent->ChildCount() > 0) {
        objItemIconParent->SetActive(true);
        enableButton();
        return;
    }
    // Hides the old icon while the new one is pending; its object stays, so returning to that item
    // can still reuse it.
    objItemIconParent->SetActive(false);
    if (!row.Item) {
        return;
    }
    engine::Ref<PresentBoxListItem> self(this);
    const std::uint64_t askedFor = binding;
    ItemIconFactory::CreateIcon(ItemIcon::IconType::S, *row.Item, nullptr,
                                [self, askedFor, item = *row.Item](engine::SceneObject* icon) {
                                    // Done even for a late icon or a null one: enableButton reads
                                    // the current row's isPresentRow, not that of the row the icon
                                    // was requested for.
                                    if (self) {
                                        self->enableButton();
                                    }
                                    // Only while the cell still shows the row the icon was asked
                                    // for: a recycled cell shows its new row's icon, never a late
                                    // one of the row before.
                                    if (!self || self->binding != askedFor || self->isEmpty) {
                                        if (icon) {
                                            engine::SceneObject::Destroy(icon);
                                        }
                                        return;
                                    }
                                    engine::Ref<engine::SceneObject> place =
                                        self->objItemIconParent;
                                    if (icon && place && !place->IsDestroyRequested()) {
                                        // Counts down from the last child so that a removal cannot
                                        // shift the indexes still to visit; with two children it
                                        // visits 1, then 0.
                                        for (std::size_t i = place->ChildCount(); i > 0; --i) {
                                            engine::SceneObject::Destroy(place->Child(i - 1));
                                        }
                                        place->SetActive(true);
                                        self->shownIconItem = item;
                                    }
                                    Common::Icon::PlaceIcon(place, icon);
                                });
}

void PresentBoxListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    // Makes an icon still on its way fail the binding check, so it is destroyed instead of placed
    // in a hidden cell.
    ++binding;
    Owner().SetActive(false);
}

void PresentBoxListItem::OnCloned(const engine::CloneMap& map) {
    // Points each reference at the clone's own objects. buttonItem is not remapped here because
    // initCell looks it up from objButton.
    objButton = map.Remap(objButton);
    objItemIconParent = map.Remap(objItemIconParent);
    textTitle = map.Remap(textTitle);
    textDetail = map.Remap(textDetail);
    textPeriod = map.Remap(textPeriod);
    textQty = map.Remap(textQty);
    objMessage = map.Remap(objMessage);
    textAttention = map.Remap(textAttention);
}

}  // namespace Zavel::Scenes::PresentBox
