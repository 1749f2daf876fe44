/*
 * Sends a product id with an age verification level to the gem shop check path. Fields lists both
 * members under their JSON keys, and EnumNames pairs each level with its text.
 */
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// May this product be bought now?
struct GemShopCheckRequest : IRequestData {
    // high is 1 and low is 3, so comparing the numbers runs against the order of the names.
    enum class AgeVerificationType { none = 0, high = 1, middle = 2, low = 3 };
    // As a friend defined in the struct, it is found through the type of its argument; a new level
    // needs its own row here.
    friend constexpr auto EnumNames(AgeVerificationType) {
        return std::array{Json::EnumName{AgeVerificationType::none, "none"},
                          Json::EnumName{AgeVerificationType::high, "high"},
                          Json::EnumName{AgeVerificationType::middle, "middle"},
                          Json::EnumName{AgeVerificationType::low, "low"}};
    }

    GemShopCheckRequest() = default;
    GemShopCheckRequest(std::string productId, AgeVerificationType ageVerificationType)
        : productId(std::move(productId)), ageVerificationType(ageVerificationType) {}

    std::string GetUrl() const override { return "/gemshop/check"; }

    std::string productId;
    AgeVerificationType ageVerificationType = AgeVerificationType::none;

    template <class Self = GemShopCheckRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId),
                          Json::Field("ageVerificationType", &Self::ageVerificationType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
