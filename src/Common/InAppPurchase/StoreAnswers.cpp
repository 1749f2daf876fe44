#include "Common/InAppPurchase/StoreAnswers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Common/Json/Field.h"
#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"

namespace Zavel::Common::InAppPurchase {
namespace {

struct OwnedPurchases {
    std::vector<std::string> dataList;
    std::vector<std::string> signatureList;

    template <class Self = OwnedPurchases>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("INAPP_PURCHASE_DATA_LIST", &Self::dataList),
                          Json::Field("INAPP_DATA_SIGNATURE_LIST", &Self::signatureList)};
    }
};

struct Purchase {
    std::string data;
    std::string signature;

    template <class Self = Purchase>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("INAPP_PURCHASE_DATA", &Self::data),
                          Json::Field("INAPP_DATA_SIGNATURE", &Self::signature)};
    }
};

struct PurchasedProduct {
    std::string productId;

    template <class Self = PurchasedProduct>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId)};
    }
};

struct DetailsList {
    std::vector<std::string> details;

    template <class Self = DetailsList>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("DETAILS_LIST", &Self::details)};
    }
};

struct Details {
    std::string productId;
    std::string type;
    std::string price;
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
    std::string title;
    std::string description;

    template <class Self = Details>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId),
                          Json::Field("type", &Self::type),
                          Json::Field("price", &Self::price),
                          Json::Field("price_amount_micros", &Self::priceAmountMicros),
                          Json::Field("price_currency_code", &Self::priceCurrencyCode),
                          Json::Field("title", &Self::title),
                          Json::Field("description", &Self::description)};
    }
};

// The store's text read as a record; none for text that is not JSON of its form.
template <class T>
std::optional<T> Read(std::string_view text) {
    try {
        return Json::JsonConverter::FromJson<T>(text);
    } catch (const Json::JsonException&) {
        return std::nullopt;
    }
}

ReceiptData AndroidReceipts() {
    ReceiptData receipts;
    receipts.osType = "android";
    return receipts;
}

}  // namespace

int ReadResponseCode(std::string_view text) {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    return error == std::errc{} && end == text.data() + text.size() ? code : kLogicError;
}

std::string ResponseCodeName(int code) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "LOGIC_ERROR",
        "BILLING_RESPONSE_RESULT_OK",
        "BILLING_RESPONSE_RESULT_USER_CANCELED",
        "BILLING_RESPONSE_RESULT_SERVICE_UNAVAILABLE",
        "BILLING_RESPONSE_RESULT_BILLING_UNAVAILABLE",
        "BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE",
        "BILLING_RESPONSE_RESULT_DEVELOPER_ERROR",
        "BILLING_RESPONSE_RESULT_ERROR",
        "BILLING_RESPONSE_RESULT_ITEM_ALREADY_OWNED",
        "BILLING_RESPONSE_RESULT_ITEM_NOT_OWNED"};
    if (code >= -1 && code <= 8) {
        return std::string(kNames[static_cast<std::size_t>(code + 1)]);
    }
    return std::to_string(code);
}

std::optional<std::vector<ProductData>> ReadProductDetails(std::string_view text) {
    const auto list = Read<DetailsList>(text);
    if (!list) {
        return std::nullopt;
    }
    std::vector<ProductData> products;
    for (const std::string& entry : list->details) {
        const auto details = Read<Details>(entry);
        if (!details) {
            return std::nullopt;
        }
        const bool listed = std::any_of(products.begin(), products.end(), [&](const auto& p) {
            return p.productId == details->productId;
        });
        if (!listed) {
            products.push_back({details->productId, details->title, details->description,
                                details->price, details->priceAmountMicros,
                                details->priceCurrencyCode});
        }
    }
    return products;
}

std::optional<ReceiptData> ReadPurchase(std::string_view text) {
    const auto purchase = Read<Purchase>(text);
    if (!purchase) {
        return std::nullopt;
    }
    ReceiptData receipts = AndroidReceipts();
    receipts.androidReceiptList.push_back({purchase->data, purchase->signature});
    return receipts;
}

std::optional<ReceiptData> ReadOwnedPurchases(std::string_view text) {
    const auto owned = Read<OwnedPurchases>(text);
    if (!owned || owned->dataList.size() != owned->signatureList.size()) {
        return std::nullopt;
    }
    ReceiptData receipts = AndroidReceipts();
    for (std::size_t i = 0; i < owned->dataList.size(); ++i) {
        receipts.androidReceiptList.push_back({owned->dataList[i], owned->signatureList[i]});
    }
    return receipts;
}

std::optional<std::string> ReadPurchasedProductId(std::string_view purchaseData) {
    auto product = Read<PurchasedProduct>(purchaseData);
    if (!product) {
        return std::nullopt;
    }
    return std::move(product->productId);
}

}  // namespace Zavel::Common::InAppPurchase
