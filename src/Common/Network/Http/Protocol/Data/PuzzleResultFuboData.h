#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// What one mascot's blocks earned in a finished play.
struct PuzzleResultFuboData {
    std::string fuboId;
    std::int64_t score = 0;
    std::vector<SizeData> eraseList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboId", &PuzzleResultFuboData::fuboId),
                          Json::Field("score", &PuzzleResultFuboData::score),
                          Json::Field("eraseList", &PuzzleResultFuboData::eraseList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
