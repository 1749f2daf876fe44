/*
 * Holds the answer to a gem shop check, a result code with a developer payload, and maps both to
 * JSON keys.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FuboGemPurchaseResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GemShopCheckResponse {
    // The braces value-initialise the code, so a new response starts with a defined value.
    Data::FuboGemPurchaseResultCode resultCode{};
    std::string developerPayload;

    template <class Self = GemShopCheckResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("developerPayload", &Self::developerPayload)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
