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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboId", &PuzzleFuboData::fuboId),
                          Json::Field("score", &PuzzleFuboData::score),
                          Json::Field("skillRank", &PuzzleFuboData::skillRank),
                          Json::Field("frameType", &PuzzleFuboData::frameType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
