/*
 * Holds optional terms under the licenseAgreement key, where the login and consent answers use
 * requiredToAgreeLicense.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/LicenseAgreementData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of license/info.
struct LicenseInfoResponse {
    // Test for a value before reading the content or version.
    std::optional<LicenseAgreementData> licenseAgreement;

    template <class Self = LicenseInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("licenseAgreement", &Self::licenseAgreement)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
