#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct GemShopItemData {
    enum class SaleType { normal = 0, increase = 1 };
    friend constexpr auto EnumNames(SaleType) {
        return std::array{Json::EnumName{SaleType::normal, "normal"},
                          Json::EnumName{SaleType::increase, "increase"}};
    }

    std::string productId;
    std::optional<ItemData> itemData;
    std::int32_t price = 0;
    SaleType saleType{};
    std::int32_t freeGemCnt = 0;
    std::int32_t purchaseCnt = 0;
    std::int32_t purchaseLimit = 0;
    std::optional<Utility::DateTime> startDt;
    std::optional<Utility::DateTime> endDt;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &GemShopItemData::productId),
                          Json::Field("itemData", &GemShopItemData::itemData),
                          Json::Field("price", &GemShopItemData::price),
                          Json::Field("saleType", &GemShopItemData::saleType),
                          Json::Field("freeGemCnt", &GemShopItemData::freeGemCnt),
                          Json::Field("purchaseCnt", &GemShopItemData::purchaseCnt),
                          Json::Field("purchaseLimit", &GemShopItemData::purchaseLimit),
                          Json::Field("startDt", &GemShopItemData::startDt),
                          Json::Field("endDt", &GemShopItemData::endDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
