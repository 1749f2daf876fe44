#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of setting/info.
struct SettingInfoResponse {
    std::string migrationId;
    std::string inquiryURL;
    std::string feedbackURL;
    std::string dataLostInquiryURL;

    template <class Self = SettingInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("migrationId", &Self::migrationId),
                          Json::Field("inquiryURL", &Self::inquiryURL),
                          Json::Field("feedbackURL", &Self::feedbackURL),
                          Json::Field("dataLostInquiryURL", &Self::dataLostInquiryURL)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
