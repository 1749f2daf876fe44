/*
 * Sends an OS type with iOS and Android receipts in one record. The iOS side holds at most one
 * receipt and the Android side a list. Fields lists both whatever osType says, so the caller has
 * to fill the side that matches.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/InAppPurchaseReceiptData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Reports store purchases for the server to check.
struct GemShopComplateRequest : IRequestData {
    GemShopComplateRequest() = default;
    GemShopComplateRequest(
        std::string osType,
        std::optional<Data::InAppPurchaseReceiptData::IOSReceiptData> iosReceiptData,
        std::vector<Data::InAppPurchaseReceiptData::AndroidReceiptData> androidReceiptList)
        : osType(std::move(osType)),
          iosReceiptData(std::move(iosReceiptData)),
          androidReceiptList(std::move(androidReceiptList)) {}

    std::string GetUrl() const override { return "/gemshop/complate"; }

    std::string osType;
    // Unset means no iOS receipt, which is distinct from a receipt whose own fields are empty.
    std::optional<Data::InAppPurchaseReceiptData::IOSReceiptData> iosReceiptData;
    // Not optional, so a request without Android receipts simply holds an empty list.
    std::vector<Data::InAppPurchaseReceiptData::AndroidReceiptData> androidReceiptList;

    template <class Self = GemShopComplateRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("osType", &Self::osType),
                          Json::Field("iosReceiptData", &Self::iosReceiptData),
                          Json::Field("androidReceiptList", &Self::androidReceiptList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
