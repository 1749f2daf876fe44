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

    template <class Self = PuzzleResultFuboData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboId", &Self::fuboId), Json::Field("score", &Self::score),
                          Json::Field("eraseList", &Self::eraseList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
