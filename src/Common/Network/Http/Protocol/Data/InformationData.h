/*
 * Describes one notice with its text, its banner and the flags for showing it, tied to JSON keys
 * by Fields.
 */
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
    // Held as one string inside the outer JSON, so the blocks stay plain text until this string is
    // parsed a second time.
    std::string content;
    std::string bannerImgId;
    std::int32_t bannerOrderNum = 0;
    bool isPopup = false;
    // Has no null state: a new object already holds a default DateTime, which does not show that a
    // publish time was read.
    Utility::DateTime publishDt;
    bool isNew = false;

    template <class Self = InformationData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("informationId", &Self::informationId),
                          Json::Field("title", &Self::title),
                          Json::Field("content", &Self::content),
                          Json::Field("bannerImgId", &Self::bannerImgId),
                          Json::Field("bannerOrderNum", &Self::bannerOrderNum),
                          Json::Field("isPopup", &Self::isPopup),
                          Json::Field("publishDt", &Self::publishDt),
                          Json::Field("isNew", &Self::isNew)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
