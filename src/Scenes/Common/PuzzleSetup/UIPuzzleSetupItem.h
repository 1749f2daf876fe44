/*
 * Declares the row component for one puzzle item, which owns its item data, including the on/off
 * state, and reports outward through three callbacks. Init supplies the data and callbacks and has
 * to run before anything else is used. After that, taps change the state from within, and the
 * owner reads it back through ItemData.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

// One puzzle item of a setup with its on/off switch. An owned item shows its stock, a bought
// one its price (switching it goes through the setup's cost check), a help item is free.
class UIPuzzleSetupItem : public engine::Component {
public:
    using ItemType = Zavel::Common::Network::Http::Protocol::Data::ItemType;
    using PuzzleItem = PuzzleSetupItemData::StageInfoPuzzleItem::PuzzleItem;
    using AddBuyItem = std::function<void(ItemType, std::int32_t, std::function<void()>)>;
    using UpdateHeaderDrawMoney = std::function<void(bool)>;
    using ChangeItemDescription = std::function<void(PuzzleItem, const std::string&, std::int32_t)>;

    // addBuyItem has to be callable, since it is invoked without a check; the other two callbacks
    // may be empty. The checker is handed to the sprite and icon loads.
    void Init(PuzzleSetupItemData data, AddBuyItem addBuyItem,
              UpdateHeaderDrawMoney updateHeaderDrawMoney,
              ChangeItemDescription changeItemDescriptionTextCallback,
              Zavel::Common::Utility::LoadChecker* checker);

    // Dereferences the optional, so it may be called only after Init.
    const PuzzleSetupItemData& ItemData() const { return *itemData; }

    // Template.
    engine::SpritePtr selectedItemBg;
    engine::SpritePtr notSelectedItemBg;
    engine::Ref<Zavel::Common::UIComponents::UIButton> selectButton;
    engine::Ref<engine::Slider> itemSlider;
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<engine::Image> itemNameImage;
    engine::Color selectedItemNameColor = engine::Color::White();
    engine::Color notSelectedItemNameColor = engine::Color::White();
    engine::Ref<engine::Image> priceIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyText;
    engine::Ref<engine::SceneObject> friendRootObj;
    engine::Ref<engine::Image> friendProfileIconImage;
    engine::Ref<engine::Image> dotLineImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // For unlocked items other than help items; Init returns before it for the rest.
    void showPriceOrStock(Zavel::Common::Utility::LoadChecker* checker);
    void onClickItem();
    // Applies a change already agreed to; it does no cost check itself.
    void updateUseItemStatus(bool changedUseStatus);
    void updateButtonView();
    void updateItemQtyText();

    // Taken from the slider's handle in Init, and may be null.
    engine::Ref<engine::Image> selectIconImage;
    // Empty until Init, as the row has no meaningful default item.
    std::optional<PuzzleSetupItemData> itemData;
    AddBuyItem addBuyItem;
    UpdateHeaderDrawMoney updateHeaderDrawMoney;
    ChangeItemDescription changeItemDescriptionTextCallback;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
