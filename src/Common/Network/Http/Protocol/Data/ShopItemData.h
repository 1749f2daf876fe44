#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ShopItemData {
    enum class SaleType { normal = 0, first_time = 1, increase = 2 };
    friend constexpr auto EnumNames(SaleType) {
        return std::array{Json::EnumName{SaleType::normal, "normal"},
                          Json::EnumName{SaleType::first_time, "first_time"},
                          Json::EnumName{SaleType::increase, "increase"}};
    }

    std::string productId;
    std::optional<ItemData> itemData;
    std::optional<ItemData> bonusItemData;
    std::optional<ItemData> moneyItemData;
    SaleType saleType{};
    std::int32_t purchaseLimit = 0;

    template <class Self = ShopItemData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId),
                          Json::Field("itemData", &Self::itemData),
                          Json::Field("bonusItemData", &Self::bonusItemData),
                          Json::Field("moneyItemData", &Self::moneyItemData),
                          Json::Field("saleType", &Self::saleType),
                          Json::Field("purchaseLimit", &Self::purchaseLimit)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
