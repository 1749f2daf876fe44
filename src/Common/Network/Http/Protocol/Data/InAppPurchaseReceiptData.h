/*
 * Bundles purchases for sending, with a different shape for each platform. On iOS one receipt
 * stands beside a list of transaction ids, while on Android each entry has its own receipt and
 * signature. Nothing here ties osType to the part that is filled, so the code that builds the
 * object must keep them in step.
 */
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

        template <class Self = IOSReceiptData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("receipt", &Self::receipt),
                              Json::Field("transactionIdList", &Self::transactionIdList)};
        }
    };

    // The two strings form a pair: a signature matches only the exact text it was made for, so
    // pass both on unchanged.
    struct AndroidReceiptData {
        std::string receipt;
        std::string signature;

        template <class Self = AndroidReceiptData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("receipt", &Self::receipt),
                              Json::Field("signature", &Self::signature)};
        }
    };

    std::string osType;
    // Stays null on Android, whose purchases travel in androidReceiptList.
    std::optional<IOSReceiptData> iosReceiptData;
    // A plain vector, so without Android purchases it is empty and not null.
    std::vector<AndroidReceiptData> androidReceiptList;

    template <class Self = InAppPurchaseReceiptData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("osType", &Self::osType),
                          Json::Field("iosReceiptData", &Self::iosReceiptData),
                          Json::Field("androidReceiptList", &Self::androidReceiptList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
