#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/DisplayItemDatas.h"
#include "Common/Network/Http/Protocol/Data/MaintenanceInfo.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of title/info: versions, addresses, the first message texts and
// whether the server is in maintenance.
struct TitleInfoResponse {
    struct UserData {
        std::optional<std::int32_t> userNo;
        std::string customerId;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &UserData::userNo),
                              Json::Field("customerId", &UserData::customerId)};
        }
    };

    struct UrlData {
        std::string inquiryURL;
        std::string feedbackURL;
        std::string dataLostInquiryURL;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("inquiryURL", &UrlData::inquiryURL),
                              Json::Field("feedbackURL", &UrlData::feedbackURL),
                              Json::Field("dataLostInquiryURL", &UrlData::dataLostInquiryURL)};
        }
    };

    struct ClientVersionData {
        bool isExistApplicationNewVersion = false;
        bool isApplicationForceUpdate = false;
        bool isApplicationReviewVersion = false;
        std::int32_t latestAssetBundleVersion = 0;
        std::string latestAssetBundleHash;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("isExistApplicationNewVersion",
                            &ClientVersionData::isExistApplicationNewVersion),
                Json::Field("isApplicationForceUpdate",
                            &ClientVersionData::isApplicationForceUpdate),
                Json::Field("isApplicationReviewVersion",
                            &ClientVersionData::isApplicationReviewVersion),
                Json::Field("latestAssetBundleVersion",
                            &ClientVersionData::latestAssetBundleVersion),
                Json::Field("latestAssetBundleHash", &ClientVersionData::latestAssetBundleHash)};
        }
    };

    std::optional<Json::OrderedMap<std::string, std::string>> msgMast;
    std::optional<UserData> userData;
    std::optional<ClientVersionData> clientVersionData;
    std::optional<UrlData> urlData;
    std::optional<Data::DisplayItemDatas> commonItemDefinition;
    std::optional<Data::MaintenanceInfo> maintenanceInfo;
    std::vector<std::string> productIdList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("msgMast", &TitleInfoResponse::msgMast),
            Json::Field("userData", &TitleInfoResponse::userData),
            Json::Field("clientVersionData", &TitleInfoResponse::clientVersionData),
            Json::Field("urlData", &TitleInfoResponse::urlData),
            Json::Field("commonItemDefinition", &TitleInfoResponse::commonItemDefinition),
            Json::Field("maintenanceInfo", &TitleInfoResponse::maintenanceInfo),
            Json::Field("productIdList", &TitleInfoResponse::productIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
