#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A chapter of a series part; chapterTitleMsgId is a message id.
struct SeriesPartChapterMaster {
    std::string chapterId;
    std::string partId;
    std::string chapterTitleMsgId;
    std::int32_t orderNum = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("chapterId", &SeriesPartChapterMaster::chapterId),
            Json::Field("partId", &SeriesPartChapterMaster::partId),
            Json::Field("chapterTitleMsgId", &SeriesPartChapterMaster::chapterTitleMsgId),
            Json::Field("orderNum", &SeriesPartChapterMaster::orderNum)};
    }
};

}  // namespace Zavel::Common::Master::Data
