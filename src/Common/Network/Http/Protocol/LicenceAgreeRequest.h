/*
 * Holds a version number and gives the same path and JSON key as LicenseAgreeRequest, though the
 * two are separate types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// An older spelling of the consent request; never sent.
struct LicenceAgreeRequest : IRequestData {
    LicenceAgreeRequest() = default;
    // Not explicit, so a plain integer converts to this request implicitly.
    LicenceAgreeRequest(std::int32_t version) : version(version) {}

    std::string GetUrl() const override { return "license/agree"; }

    std::int32_t version = 0;

    template <class Self = LicenceAgreeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("version", &Self::version)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
