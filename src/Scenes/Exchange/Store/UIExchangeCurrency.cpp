/*
 * Fills an icon and a number from either an item or a price. Both InitWith forms start the same
 * icon load and then set the text at once, so the number does not wait for the icon.
 */
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/render/sprite.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Exchange::Store {

void UIExchangeCurrency::InitWith(const ItemData* currencyItem,
                                  Zavel::Common::Utility::LoadChecker* checker, std::int64_t qty) {
    // A null item leaves the icon and text as they were.
    if (!currencyItem) {
        return;
    }
    loadIcon(currencyItem->itemType, currencyItem->itemId, checker);
    // Zero is a real quantity and is shown; with an item quantity of 1200, passing -1 shows 1200
    // and passing 0 shows 0.
    SetQtyText(qty < 0 ? currencyItem->qty : qty);
}

void UIExchangeCurrency::InitWith(const Price& price, Zavel::Common::Utility::LoadChecker* checker,
                                  std::int64_t qty) {
    loadIcon(price.itemType, price.itemId, checker);
    SetQtyText(qty < 0 ? price.qty : qty);
}

void UIExchangeCurrency::loadIcon(Zavel::Common::Network::Http::Protocol::Data::ItemType itemType,
                                  const std::string& itemId,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    engine::Ref<UIExchangeCurrency> self(this);
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
        itemType, itemId, checker, [self](std::shared_ptr<const engine::Sprite> sprite) {
            // The sprite may arrive after this component or its image is gone, or not at all, and
            // then the current picture stays.
            if (self && self->iconimage && sprite) {
                self->iconimage->SetSprite(std::move(sprite));
            }
        });
}

void UIExchangeCurrency::SetQtyText(std::int64_t qty) {
    if (qtyText) {
        qtyText->SetText(engine::FormatNumber(qty, "#,0"));
    }
}

void UIExchangeCurrency::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Each clone must draw into its own image and text, not the template's.
    iconimage = map.Remap(iconimage);
    qtyText = map.Remap(qtyText);
}

}  // namespace Zavel::Scenes::Exchange::Store
