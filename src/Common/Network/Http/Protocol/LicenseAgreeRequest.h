/*
 * Reports by number alone which terms were accepted; the text in LicenseAgreementData is not among
 * the fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Consent to a version of the terms of use.
struct LicenseAgreeRequest : IRequestData {
    LicenseAgreeRequest() = default;
    // Pass the version that came with the text: terms numbered 3 are accepted by a request whose
    // version is 3.
    LicenseAgreeRequest(std::int32_t version) : version(version) {}

    std::string GetUrl() const override { return "license/agree"; }

    std::int32_t version = 0;

    template <class Self = LicenseAgreeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("version", &Self::version)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
