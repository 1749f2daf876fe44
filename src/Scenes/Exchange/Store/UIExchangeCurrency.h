/*
 * Declares a small component that shows one currency amount, whose number can be replaced later
 * without loading the icon again.
 */
#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/ExchangeGoodsPrice.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Exchange::Store {

// An icon with a quantity: a balance or a price.
class UIExchangeCurrency : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using Price = Zavel::Common::Network::Http::Protocol::Data::ExchangeGoodsPrice;

    // A negative `qty` shows the item's own quantity.
    void InitWith(const ItemData* currencyItem, Zavel::Common::Utility::LoadChecker* checker,
                  std::int64_t qty);
    // As with the item form, a negative quantity falls back, here to the price's own quantity.
    void InitWith(const Price& price, Zavel::Common::Utility::LoadChecker* checker,
                  std::int64_t qty);
    // Unlike InitWith it has no fallback, so a negative number, such as a balance short of the
    // price, is shown as it is.
    void SetQtyText(std::int64_t qty);

    // Template.
    engine::Ref<engine::Image> iconimage;
    // May be unset, in which case the quantity is skipped.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyText;

protected:
    // Points the template references at the clone's own objects.
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Returns before the icon is there; the sprite is set from a callback.
    void loadIcon(Zavel::Common::Network::Http::Protocol::Data::ItemType itemType,
                  const std::string& itemId, Zavel::Common::Utility::LoadChecker* checker);
};

}  // namespace Zavel::Scenes::Exchange::Store
