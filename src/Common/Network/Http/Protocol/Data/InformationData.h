#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A notice of the information list; content is a JSON list of text and image blocks.
struct InformationData {
    std::string informationId;
    std::string title;
    std::string content;
    std::string bannerImgId;
    std::int32_t bannerOrderNum = 0;
    bool isPopup = false;
    Utility::DateTime publishDt;
    bool isNew = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("informationId", &InformationData::informationId),
                          Json::Field("title", &InformationData::title),
                          Json::Field("content", &InformationData::content),
                          Json::Field("bannerImgId", &InformationData::bannerImgId),
                          Json::Field("bannerOrderNum", &InformationData::bannerOrderNum),
                          Json::Field("isPopup", &InformationData::isPopup),
                          Json::Field("publishDt", &InformationData::publishDt),
                          Json::Field("isNew", &InformationData::isNew)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
