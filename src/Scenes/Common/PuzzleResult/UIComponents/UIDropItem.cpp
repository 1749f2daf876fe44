/*
 * Shows the item of one chest entry and plays the opening of its box. SetItemData must run before
 * a tap can work, since it stores the item and binds the button that leads to openItemDialog. The
 * opening is a separate task with its own skip flag, and UIDropItemList drives it and waits for
 * its callback.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIDropItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Master::MasterManager;

void UIDropItem::SetItemData(const ChestItemData& dropItemData,
                             Zavel::Common::Utility::LoadChecker* checker) {
    // An entry without an item falls back to a default-constructed ItemData, so the calls below
    // still have an object to read.
    itemData = dropItemData.itemData.value_or(ItemData{});
    // Just the image component is switched off. Its scene object is handed on as the place for the
    // icon that the factory delivers through the callback.
    itemImage->SetEnabled(false);
    engine::Ref<engine::SceneObject> place = &itemImage->Owner();
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, itemData, checker,
        [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    qtyText->SetTextFromMessageMasterIdFormat("G_puzzleResult_dropItem_num", itemData.qty);
    newIconImage->Owner().SetActive(dropItemData.isNew);
    engine::Ref<UIDropItem> self = this;
    button->SetOnClickAction([self] {
        if (self) {
            self->openItemDialog();
        }
    });
}

// The item's name and description are message ids, looked up at the moment of the tap.
void UIDropItem::openItemDialog() const {
    const auto& master = MasterManager::Instance();
    Dialog::ItemDialog::Create(master.GetMessageMasterText(itemData.name), itemData,
                               master.GetMessageMasterText(itemData.description), std::nullopt,
                               nullptr);
}

engine::Task UIDropItem::PlayOpenTreasureBoxAnimation(std::function<void()> endCallback) {
    // A skip set before this point is lost, which is why UIDropItemList repeats its request while
    // it waits.
    isSkipAnimation = false;
    co_await PlayClipToEnd(animationPlayer.Get(), "Open", isSkipAnimation);
    if (endCallback) {
        endCallback();
    }
}

void UIDropItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    itemImage = map.Remap(itemImage);
    qtyText = map.Remap(qtyText);
    newIconImage = map.Remap(newIconImage);
    animationPlayer = map.Remap(animationPlayer);
    button = map.Remap(button);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
