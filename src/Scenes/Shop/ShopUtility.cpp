/*
 * Maps shop and item types to the message ids of their texts, and finds out whether a trade can be
 * used at all. The functions keep no state and return string literals, so a caller may hold on to
 * the pointers. A type without a text throws, whereas an unusable trade comes back as a reason
 * that the caller can put into its own error.
 */
#include "Scenes/Shop/ShopUtility.h"

#include <stdexcept>
#include <string>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Shop::ShopUtility {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

namespace {

template <class E>
std::string NameOf(E value) {
    // A value without a name falls back to its number, so an unnamed 7 ends the error text with
    // "7".
    const auto name = Zavel::Common::Json::EnumToName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

}  // namespace

const char* GetShopTitleTextMessageId(Protocol::ShopListRequest::ShopType shopType) {
    switch (shopType) {
        case Protocol::ShopListRequest::ShopType::coin_shop:
            return "G_shop_title_0001";
        case Protocol::ShopListRequest::ShopType::heart_shop:
            return "G_shop_title_0002";
    }
    throw std::invalid_argument("unknown shopType:" + NameOf(shopType));
}

const char* GetItemQtySuffixMessageId(Protocol::Data::ItemType itemType) {
    switch (itemType) {
        case Protocol::Data::ItemType::coin:
            return "G_shop_dialog_0006";
        case Protocol::Data::ItemType::gem:
        case Protocol::Data::ItemType::heart:
            return "G_shop_dialog_0005";
        default:
            throw std::invalid_argument(
                "アイテムタイプ毎に設定されている単位付きのメッセージIDの追加が必要:" +
                NameOf(itemType));
    }
}

const char* TradeFault(const Protocol::Data::ShopItemData& trade) {
    using Protocol::Data::ItemType;
    // This check comes first because the ones below dereference both items.
    if (!trade.itemData || !trade.moneyItemData) {
        return "it names no item or no price";
    }
    if (trade.moneyItemData->itemType != ItemType::gem) {
        return "its price is not in gems";
    }
    const ItemType given = trade.itemData->itemType;
    if (given != ItemType::coin && given != ItemType::heart) {
        return "it gives neither coins nor hearts";
    }
    // The confirmation dialog adds the bonus to the given quantity under one unit, so both must be
    // the same item.
    if (trade.bonusItemData && trade.bonusItemData->itemType != given) {
        return "its bonus is another item than it gives";
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::Shop::ShopUtility
