#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PuzzleFuboData {
    std::string fuboId;
    std::int32_t score = 0;
    std::int32_t skillRank = 0;
    CharaCardFrameGrade frameType{};

    template <class Self = PuzzleFuboData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboId", &Self::fuboId), Json::Field("score", &Self::score),
                          Json::Field("skillRank", &Self::skillRank),
                          Json::Field("frameType", &Self::frameType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
