/*
 * Runs one row of the puzzle item list: its icons, price or stock figure, and on/off switch. Init
 * draws the row once and ties the button to onClickItem, which flips the item at once when it is
 * in stock or a help item, and otherwise asks addBuyItem first. Both ways end in
 * updateUseItemStatus, which stores the new state in itemData and then refreshes the views that
 * read it. The list later reads that same state to collect the chosen items.
 */
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"

#include <string>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemIdLoader.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

void UIPuzzleSetupItem::Init(PuzzleSetupItemData data, AddBuyItem addBuy,
                             UpdateHeaderDrawMoney updateHeader,
                             ChangeItemDescription changeDescription,
                             Zavel::Common::Utility::LoadChecker* checker) {
    itemData = std::move(data);
    addBuyItem = std::move(addBuy);
    updateHeaderDrawMoney = std::move(updateHeader);
    changeItemDescriptionTextCallback = std::move(changeDescription);
    // The handler holds a checked reference, so a tap delivered after the row is gone does
    // nothing.
    engine::Ref<UIPuzzleSetupItem> self = this;
    selectButton->SetOnClickAction([self] {
        if (self) {
            self->onClickItem();
        }
    });
    // The image swapped on selection is found on the slider's handle, not set in the template. A
    // slider without a handle leaves it null, which updateButtonView allows for.
    engine::RectTransform* handle = itemSlider->HandleRect();
    selectIconImage = handle ? handle->Owner().GetComponent<engine::Image>() : nullptr;

    const auto& item = itemData->Item;
    PuzzleItemIdLoader::LoadPuzzleItemIcon(item.itemId, checker, SetSpriteOnArrival(itemIconImage));
    PuzzleItemIdLoader::LoadPuzzleItemName(item.itemId, checker, SetSpriteOnArrival(itemNameImage));
    friendRootObj->SetActive(itemData->IsHelpItem());
    priceIconImage->Owner().SetActive(item.isUnlocked && !itemData->IsHelpItem());
    // A locked row ends here: the button is dead, the handle, figure and dotted line are hidden,
    // and the name is dimmed. Returning before updateButtonView keeps that dimmed colour from
    // being overwritten.
    if (!item.isUnlocked) {
        selectButton->SetInteractable(false);
        if (handle) {
            handle->Owner().SetActive(false);
        }
        qtyText->Owner().SetActive(false);
        itemNameImage->SetColor(UIPuzzleSetupItemList::DisableColor);
        dotLineImage->Owner().SetActive(false);
        return;
    }
    updateButtonView();
    // A help item shows the friend's profile icon and a fixed message where other rows show a
    // price or stock.
    if (itemData->IsHelpItem()) {
        friendProfileIconImage->SetEnabled(false);
        ChromeLoads::Current().Sprite(ProfileIconIdLoader::GetPath(item.profileIconId), checker,
                                      ShowSpriteOnArrival(friendProfileIconImage));
        qtyText->SetTextFromMessageMasterId("G_puzzleSetup_assistFreeMsg");
        return;
    }
    showPriceOrStock(checker);
}

void UIPuzzleSetupItem::showPriceOrStock(Zavel::Common::Utility::LoadChecker* checker) {
    const auto& item = itemData->Item;
    Zavel::Common::Network::Http::Protocol::Data::ItemData icon;
    // With nothing in stock the row shows the price and the icon of the currency. With a stock of
    // 3 it shows the item's own icon and the count.
    if (item.itemQty < 1) {
        icon.itemType = item.moneyItemType;
        icon.itemId = item.moneyItemId;
        qtyText->SetTextFormat("{0}", item.moneyQty);
    } else {
        // Every puzzle item's icon is found by its item id under the one kind.
        icon.itemType = ItemType::puzzle_item_chest;
        icon.itemId = std::string(Zavel::Common::Json::EnumToName(item.itemId).value_or(""));
        updateItemQtyText();
    }
    priceIconImage->SetEnabled(false);
    // The icon is fitted in a callback, which therefore carries its own reference to the holder.
    engine::Ref<engine::Image> holder = priceIconImage;
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, icon, checker,
        [holder](engine::SceneObject* made) { Icon::FitIconToHolder(holder, made); });
}

void UIPuzzleSetupItem::onClickItem() {
    // The state the tap asks for, worked out before anything is stored, since the purchase may not
    // go through.
    const bool changed = !itemData->IsUse;
    const auto& item = itemData->Item;
    if (item.itemQty > 0 || itemData->IsHelpItem()) {
        updateUseItemStatus(changed);
        return;
    }
    engine::Ref<UIPuzzleSetupItem> self = this;
    // Switching on adds the price and switching off takes it back: a price of 5 is passed as 5,
    // then as -5. The row changes only if addBuyItem runs the callback, so until then it keeps its
    // old state.
    addBuyItem(item.moneyItemType, changed ? item.moneyQty : -item.moneyQty, [self, changed] {
        if (self) {
            self->updateUseItemStatus(changed);
        }
    });
}

void UIPuzzleSetupItem::updateUseItemStatus(bool changedUseStatus) {
    // Must come first, as the button view and the stock text below both read IsUse.
    itemData->IsUse = changedUseStatus;
    SoundManager::Instance()->PlaySe(changedUseStatus ? SoundCueName::zvl_se_menu_scene_set
                                                      : SoundCueName::zvl_se_menu_scene_release);
    updateButtonView();
    const auto& item = itemData->Item;
    if (changeItemDescriptionTextCallback) {
        changeItemDescriptionTextCallback(item.itemId, item.descriptionMsgId, item.itemEffect);
    }
    // A help item has neither a price nor a stock figure, so there is nothing more to refresh.
    if (itemData->IsHelpItem()) {
        return;
    }
    // A bought item changes the money shown in the header, while an owned one changes only its own
    // count.
    if (item.itemQty < 1) {
        if (updateHeaderDrawMoney) {
            updateHeaderDrawMoney(true);
        }
    } else {
        updateItemQtyText();
    }
}

void UIPuzzleSetupItem::updateButtonView() {
    const bool isUse = itemData->IsUse;
    // The slider only mirrors IsUse, so it is moved without raising its change notification.
    itemSlider->SetValueWithoutNotify(isUse ? itemSlider->MaxValue() : itemSlider->MinValue());
    if (selectIconImage) {
        selectIconImage->SetSprite(isUse ? selectedItemBg : notSelectedItemBg);
    }
    itemNameImage->SetColor(isUse ? selectedItemNameColor : notSelectedItemNameColor);
}

// The stock after this play while the item is on.
void UIPuzzleSetupItem::updateItemQtyText() {
    const auto& item = itemData->Item;
    if (itemData->IsUse) {
        // Only the text counts down; itemQty itself is untouched. A stock of 1 reads 0 while the
        // item is on, yet onClickItem still treats it as owned and can switch it off without a
        // purchase.
        qtyText->SetTextFormat("{0}", item.itemQty - 1);
        qtyText->SetColor(ColorConstants::ConsumeItemColor);
    } else {
        qtyText->SetTextFormat("{0}", item.itemQty);
        qtyText->SetColor(engine::Color::White());
    }
}

void UIPuzzleSetupItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    selectButton = map.Remap(selectButton);
    itemSlider = map.Remap(itemSlider);
    itemIconImage = map.Remap(itemIconImage);
    itemNameImage = map.Remap(itemNameImage);
    priceIconImage = map.Remap(priceIconImage);
    qtyText = map.Remap(qtyText);
    friendRootObj = map.Remap(friendRootObj);
    friendProfileIconImage = map.Remap(friendProfileIconImage);
    dotLineImage = map.Remap(dotLineImage);
    // Init finds this image again, but until then the clone must not point at the source row's
    // handle.
    selectIconImage = map.Remap(selectIconImage);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
