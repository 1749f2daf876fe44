/*
 * Fills one reward widget from item data and opens a detail dialog when it is tapped. SetItemData
 * does the shared work of storing the data, binding the button, requesting the icon and setting
 * the count; SetDropItemData goes through it and then adds the drop rate text. The dialog is built
 * at tap time from the stored fields, so it shows what was set last.
 */
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

using Zavel::Common::Master::MasterManager;

void UIStageRewardItem::SetItemData(const ItemData& data, bool isGetItem,
                                    Zavel::Common::Utility::LoadChecker* checker) {
    itemData = data;
    // The handler reads the stored fields when it runs, so a later call with new data needs no
    // second binding.
    if (!isButtonBound) {
        isButtonBound = true;
        engine::Ref<UIStageRewardItem> self = this;
        button->SetOnClickAction([self] {
            if (self) {
                self->openItemDialog();
            }
        });
    }
    // The image itself is switched off; its object serves as the place for the created icon.
    itemIconImage->SetEnabled(false);
    engine::Ref<engine::SceneObject> place = &itemIconImage->Owner();
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, itemData, checker,
        [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    itemQtyText->SetTextFromMessageMasterIdFormat("G_Stage_RewardList_ItemNum", itemData.qty);
    itemGetIconImage->Owner().SetActive(isGetItem);
}

void UIStageRewardItem::SetDropItemData(const ChestItemDetailData& chest,
                                        Zavel::Common::Utility::LoadChecker* checker) {
    // A chest entry without item data falls back to a default-built ItemData. The rate is scaled
    // by 0.01, so 1250 becomes 12.5 before it is formatted.
    SetItemData(chest.itemData.value_or(ItemData{}), false, checker);
    itemDescriptionSubText =
        engine::Format(MasterManager::Instance().GetMessageMasterText(
                           "G_Stage_RewardList_TreasureRewardProbability"),
                       engine::FormatSingle(static_cast<float>(chest.rate) * 0.01f));
}

void UIStageRewardItem::openItemDialog() const {
    const auto& master = MasterManager::Instance();
    Dialog::ItemDialog::Create(master.GetMessageMasterText(itemData.name), itemData,
                               master.GetMessageMasterText(itemData.description),
                               itemDescriptionSubText, nullptr);
}

// Points the widget references at the copy's own objects; a widget field added to the class needs
// a line here too.
void UIStageRewardItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    itemIconImage = map.Remap(itemIconImage);
    itemQtyText = map.Remap(itemQtyText);
    itemGetIconImage = map.Remap(itemGetIconImage);
    button = map.Remap(button);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
