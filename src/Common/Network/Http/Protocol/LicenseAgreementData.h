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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("content", &LicenseAgreementData::content),
                          Json::Field("version", &LicenseAgreementData::version)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
