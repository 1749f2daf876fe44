#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/Data/InAppPurchaseReceiptData.h"

namespace Zavel::Common::InAppPurchase {

// A product as the store describes it.
struct ProductData {
    std::string productId;
    std::string title;
    std::string description;
    std::string localizedPrice;  // the store's display text
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
};

using ReceiptData = Zavel::Common::Network::Http::Protocol::Data::InAppPurchaseReceiptData;

// The store's response codes as its failure and cancel answers carry them; what is no number
// is this system's own LOGIC_ERROR (-1).
constexpr int kLogicError = -1;
int ReadResponseCode(std::string_view text);
// The code's member name for the log ("BILLING_RESPONSE_RESULT_USER_CANCELED"), or the number.
std::string ResponseCodeName(int code);

// The store's success answers. None for an answer that breaks what the store promises (not
// the JSON it sends, lists of different lengths); a product listed twice counts once.
std::optional<std::vector<ProductData>> ReadProductDetails(std::string_view text);
std::optional<ReceiptData> ReadPurchase(std::string_view text);
std::optional<ReceiptData> ReadOwnedPurchases(std::string_view text);
// The product a purchase is of, read from its purchase data; none for data not of the store's
// form.
std::optional<std::string> ReadPurchasedProductId(std::string_view purchaseData);

}  // namespace Zavel::Common::InAppPurchase
