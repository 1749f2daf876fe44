/*
 * Carries terms that still need consent, under the same key and type as in LoginResponse.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/LicenseAgreementData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of license/agree.
struct LicenseAgreeResponse {
    // Unset means that the answer holds no terms, so check it before reading the version to agree
    // to.
    std::optional<LicenseAgreementData> requiredToAgreeLicense;

    template <class Self = LicenseAgreeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("requiredToAgreeLicense", &Self::requiredToAgreeLicense)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
