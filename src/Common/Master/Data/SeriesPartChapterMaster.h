/*
 * Plain data record that maps a chapter to JSON through Fields().
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A chapter of a series part; chapterTitleMsgId is a message id.
struct SeriesPartChapterMaster {
    std::string chapterId;
    // SeriesPartMaster has a partId as well, under the same JSON key.
    std::string partId;
    std::string chapterTitleMsgId;
    std::int32_t orderNum = 0;

    template <class Self = SeriesPartChapterMaster>
    static constexpr auto Fields() {
        // A member left out of this tuple is not written by ValueToString, and the compiler gives
        // no warning.
        return std::tuple{Json::Field("chapterId", &Self::chapterId),
                          Json::Field("partId", &Self::partId),
                          Json::Field("chapterTitleMsgId", &Self::chapterTitleMsgId),
                          Json::Field("orderNum", &Self::orderNum)};
    }
};

}  // namespace Zavel::Common::Master::Data
