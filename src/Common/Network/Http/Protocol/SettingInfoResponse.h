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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("migrationId", &SettingInfoResponse::migrationId),
            Json::Field("inquiryURL", &SettingInfoResponse::inquiryURL),
            Json::Field("feedbackURL", &SettingInfoResponse::feedbackURL),
            Json::Field("dataLostInquiryURL", &SettingInfoResponse::dataLostInquiryURL)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
