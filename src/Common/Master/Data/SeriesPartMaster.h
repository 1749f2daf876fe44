#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// A part of the series; partTitleMsgId is a message id.
struct SeriesPartMaster {
    std::string partId;
    std::string partTitleMsgId;
    std::int32_t orderNum = 0;

    template <class Self = SeriesPartMaster>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("partId", &Self::partId),
                          Json::Field("partTitleMsgId", &Self::partTitleMsgId),
                          Json::Field("orderNum", &Self::orderNum)};
    }
};

}  // namespace Zavel::Common::Master::Data
