/*
 * Asks for the terms with a path and an empty field list.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The current terms of use.
struct LicenseInfoRequest : IRequestData {
    std::string GetUrl() const override { return "license/info"; }

    // No member is named here, so no Self template is needed.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
