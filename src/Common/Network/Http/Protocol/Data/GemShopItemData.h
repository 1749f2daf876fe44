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

    template <class Self = GemShopItemData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId),
                          Json::Field("itemData", &Self::itemData),
                          Json::Field("price", &Self::price),
                          Json::Field("saleType", &Self::saleType),
                          Json::Field("freeGemCnt", &Self::freeGemCnt),
                          Json::Field("purchaseCnt", &Self::purchaseCnt),
                          Json::Field("purchaseLimit", &Self::purchaseLimit),
                          Json::Field("startDt", &Self::startDt),
                          Json::Field("endDt", &Self::endDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
