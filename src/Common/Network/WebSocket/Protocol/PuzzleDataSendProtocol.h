#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct PuzzleDataSendProtocol {
    struct SupportData {
        std::string charaCardId;
        std::int32_t size = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &SupportData::charaCardId),
                              Json::Field("size", &SupportData::size)};
        }
    };

    std::int64_t score = 0;
    std::int32_t feverPoint = 0;
    std::int32_t bigFuboHit = 0;
    SupportData supportData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &PuzzleDataSendProtocol::score),
                          Json::Field("feverPoint", &PuzzleDataSendProtocol::feverPoint),
                          Json::Field("bigFuboHit", &PuzzleDataSendProtocol::bigFuboHit),
                          Json::Field("supportData", &PuzzleDataSendProtocol::supportData)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
