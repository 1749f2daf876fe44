#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Store purchases still to be reported to the game server.
struct InAppPurchaseReceiptData {
    struct IOSReceiptData {
        std::string receipt;
        std::vector<std::string> transactionIdList;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("receipt", &IOSReceiptData::receipt),
                              Json::Field("transactionIdList", &IOSReceiptData::transactionIdList)};
        }
    };

    struct AndroidReceiptData {
        std::string receipt;
        std::string signature;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("receipt", &AndroidReceiptData::receipt),
                              Json::Field("signature", &AndroidReceiptData::signature)};
        }
    };

    std::string osType;
    // Stays null on Android, whose purchases travel in androidReceiptList.
    std::optional<IOSReceiptData> iosReceiptData;
    std::vector<AndroidReceiptData> androidReceiptList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("osType", &InAppPurchaseReceiptData::osType),
            Json::Field("iosReceiptData", &InAppPurchaseReceiptData::iosReceiptData),
            Json::Field("androidReceiptList", &InAppPurchaseReceiptData::androidReceiptList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
