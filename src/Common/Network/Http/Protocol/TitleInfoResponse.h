/*
 * Groups the start-up data into optional parts: user, client version, addresses, item definitions
 * and maintenance. The nested structs each have their own Fields(), and the outer one names only
 * the parts, so a part's keys are changed in its own struct. The nested types come before the
 * members because std::optional needs a complete type. A reader has to check each optional part
 * before using it; productIdList is a plain vector and can be looped over at once.
 */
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
        // Being optional, this keeps a missing number apart from the number 0; customerId can't do
        // the same, as a missing one and an empty one look alike.
        std::optional<std::int32_t> userNo;
        std::string customerId;

        template <class Self = UserData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &Self::userNo),
                              Json::Field("customerId", &Self::customerId)};
        }
    };

    // The addresses are plain strings that start empty, so check for an empty one before opening
    // it.
    struct UrlData {
        std::string inquiryURL;
        std::string feedbackURL;
        std::string dataLostInquiryURL;

        template <class Self = UrlData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("inquiryURL", &Self::inquiryURL),
                              Json::Field("feedbackURL", &Self::feedbackURL),
                              Json::Field("dataLostInquiryURL", &Self::dataLostInquiryURL)};
        }
    };

    struct ClientVersionData {
        // The flags are independent: nothing in this struct stops isApplicationForceUpdate from
        // being true while isExistApplicationNewVersion is false. With the defaults no update is
        // reported.
        bool isExistApplicationNewVersion = false;
        bool isApplicationForceUpdate = false;
        bool isApplicationReviewVersion = false;
        std::int32_t latestAssetBundleVersion = 0;
        std::string latestAssetBundleHash;

        template <class Self = ClientVersionData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("isExistApplicationNewVersion", &Self::isExistApplicationNewVersion),
                Json::Field("isApplicationForceUpdate", &Self::isApplicationForceUpdate),
                Json::Field("isApplicationReviewVersion", &Self::isApplicationReviewVersion),
                Json::Field("latestAssetBundleVersion", &Self::latestAssetBundleVersion),
                Json::Field("latestAssetBundleHash", &Self::latestAssetBundleHash)};
        }
    };

    // Message texts are looked up by string key. The map as a whole may be absent, so check for a
    // value before a lookup.
    std::optional<Json::OrderedMap<std::string, std::string>> msgMast;
    std::optional<UserData> userData;
    std::optional<ClientVersionData> clientVersionData;
    std::optional<UrlData> urlData;
    std::optional<Data::DisplayItemDatas> commonItemDefinition;
    std::optional<Data::MaintenanceInfo> maintenanceInfo;
    std::vector<std::string> productIdList;

    template <class Self = TitleInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("msgMast", &Self::msgMast),
                          Json::Field("userData", &Self::userData),
                          Json::Field("clientVersionData", &Self::clientVersionData),
                          Json::Field("urlData", &Self::urlData),
                          Json::Field("commonItemDefinition", &Self::commonItemDefinition),
                          Json::Field("maintenanceInfo", &Self::maintenanceInfo),
                          Json::Field("productIdList", &Self::productIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
