/*
 * Fills a reusable list cell from a mission model and loads the reward's icon through a callback.
 * UpdateContent copies the model, sets texts, gauge and button, then calls requestIcon. The cell
 * can be bound to another row before the icon arrives, so each new binding raises a counter that
 * the callback compares with the value it captured. Taps are passed to the delegator with the
 * cell's data index.
 */
#include "Scenes/Mission/MissionListItem.h"

#include <algorithm>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/Icon/SameIconPicture.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Mission {

using Zavel::Scenes::Common::Icon::ItemIcon;
using Zavel::Scenes::Common::Icon::ItemIconFactory;

namespace {

// Whether a row shows nothing else than it did: the same mission at the same progress and reward.
bool sameMissionRow(const MissionItemModel::MissionData& a,
                    const MissionItemModel::MissionData& b) {
    // Presence is compared first, so b's reward is dereferenced only when both rows have one.
    const bool sameReward =
        a.itemData.has_value() == b.itemData.has_value() &&
        (!a.itemData || (a.itemData->qty == b.itemData->qty &&
                         Common::Icon::SameIconPicture(*a.itemData, *b.itemData)));
    // Completion needs no test of its own, since it follows from progress and target.
    return a.missionId == b.missionId && a.progressValue == b.progressValue &&
           a.targetValue == b.targetValue && a.detailsText == b.detailsText && sameReward;
}

}  // namespace

void MissionListItem::initCell() {
    engine::Ref<MissionListItem> self(this);
    buttonGet->SetOnClickAction([self] {
        if (self) {
            self->OnGridViewCellTapped();
        }
    });
}

void MissionListItem::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    // A null pointer and data of another type both give null here and empty the cell.
    const auto* model = dynamic_cast<const MissionItemModel*>(data);
    if (!model) {
        UpdateContentOnEmpty();
        return;
    }
    // Leaving early also keeps `binding` as it is, so an icon still on its way for this same row
    // is accepted.
    if (itemModel && !isEmpty && sameMissionRow(itemModel->Data, model->Data)) {
        // Rebound to the row it shows (a refresh of the list): its texts and icon stand.
        return;
    }
    itemModel = *model;
    ++binding;
    const auto& mission = model->Data;
    textDetail->SetText(mission.detailsText);
    // A target of 0 gives an empty gauge instead of a division by zero. 3 of 4 fills 0.75; 7 of 5
    // gives 1.4, which the clamp brings down to 1.
    const float fill = mission.targetValue == 0 ? 0.0f
                                                : static_cast<float>(mission.progressValue) /
                                                      static_cast<float>(mission.targetValue);
    imageGauge->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    textProgress->SetTextFromMessageMasterIdFormat(
        "G_mission_progress", engine::FormatNumber(mission.progressValue, "#,0"),
        engine::FormatNumber(mission.targetValue, "#,0"));
    const bool completed = model->IsCompleted();
    // Gauge and get button replace each other; switching the gauge's parent hides everything
    // placed under it as well.
    imageGauge->Owner().Parent()->SetActive(!completed);
    buttonGet->Owner().SetActive(completed);
    textItemCount->SetTextFromMessageMasterIdFormat("G_mission_item_number_display",
                                                    mission.itemData ? mission.itemData->qty : 0);
    // Only the image component is disabled; its owner is still the place where the icon is put.
    imageItem->SetEnabled(false);
    requestIcon();
    isEmpty = false;
}

void MissionListItem::requestIcon() {
    if (!itemModel->Data.itemData) {
        // No reward to show: not the icon of the row this cell showed before.
        if (itemIconObj) {
            engine::SceneObject::Destroy(itemIconObj.Get());
            itemIconObj = nullptr;
        }
        return;
    }
    // Both tests are needed: shownIconItem keeps its value after the icon object has been
    // destroyed for a row without a reward.
    if (itemIconObj && shownIconItem &&
        Common::Icon::SameIconPicture(*shownIconItem, *itemModel->Data.itemData)) {
        return;
    }
    engine::Ref<MissionListItem> self(this);
    // If the cell goes from binding 4 to 5 while loading, the icon asked for under 4 no longer
    // matches and is destroyed on arrival.
    const std::uint64_t askedFor = binding;
    ItemIconFactory::CreateIcon(
        ItemIcon::IconType::S, *itemModel->Data.itemData, nullptr,
        [self, askedFor, item = *itemModel->Data.itemData](engine::SceneObject* icon) {
            // Only while the row still shows the mission the icon was asked for.
            if (!self || self->binding != askedFor || self->isEmpty) {
                // No cell has taken this icon over, so it has to be destroyed here.
                if (icon) {
                    engine::SceneObject::Destroy(icon);
                }
                return;
            }
            if (!icon) {
                return;
            }
            // The old icon is removed only now that its replacement exists.
            if (self->itemIconObj) {
                engine::SceneObject::Destroy(self->itemIconObj.Get());
            }
            Common::Icon::PlaceIcon(engine::Ref<engine::SceneObject>(&self->imageItem->Owner()),
                                    icon);
            self->itemIconObj = icon;
            self->shownIconItem = item;
        });
}

void MissionListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    itemModel.reset();
    // Makes icon requests made for the former row out of date, even if the cell is filled again
    // before they answer.
    ++binding;
    Owner().SetActive(false);
}

void MissionListItem::OnGridViewCellTapped() {
    if (isEmpty || !delegator) {
        return;
    }
    delegator->OnGridViewCellSelected(DataIndex);
}

void MissionListItem::OnCloned(const engine::CloneMap& map) {
    textDetail = map.Remap(textDetail);
    textProgress = map.Remap(textProgress);
    textItemCount = map.Remap(textItemCount);
    buttonGet = map.Remap(buttonGet);
    imageGauge = map.Remap(imageGauge);
    imageItem = map.Remap(imageItem);
    // A copy shows its own icon, which is a child of the cell, and the item it shows.
    itemIconObj = map.Remap(itemIconObj);
}

}  // namespace Zavel::Scenes::Mission
