#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A chapter of a series part, with the message ids of both titles.
struct SeriesPartChapterData {
    std::string partId;
    std::string chapterId;
    std::string partTitleMsgId;
    std::string chapterTitleMsgId;

    template <class Self = SeriesPartChapterData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("partId", &Self::partId),
                          Json::Field("chapterId", &Self::chapterId),
                          Json::Field("partTitleMsgId", &Self::partTitleMsgId),
                          Json::Field("chapterTitleMsgId", &Self::chapterTitleMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
