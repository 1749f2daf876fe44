#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// Terms of use: the text and the version that a consent sends back.
struct LicenseAgreementData {
    std::string content;
    std::int32_t version = 0;

    template <class Self = LicenseAgreementData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("content", &Self::content),
                          Json::Field("version", &Self::version)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
