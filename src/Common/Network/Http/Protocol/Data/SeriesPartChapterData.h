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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("partId", &SeriesPartChapterData::partId),
            Json::Field("chapterId", &SeriesPartChapterData::chapterId),
            Json::Field("partTitleMsgId", &SeriesPartChapterData::partTitleMsgId),
            Json::Field("chapterTitleMsgId", &SeriesPartChapterData::chapterTitleMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
