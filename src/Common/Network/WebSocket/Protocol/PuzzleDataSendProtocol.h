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

        template <class Self = SupportData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("size", &Self::size)};
        }
    };

    std::int64_t score = 0;
    std::int32_t feverPoint = 0;
    std::int32_t bigFuboHit = 0;
    SupportData supportData;
    // 1 when a tap burst the big block on the sender's board: the board can reach the burst
    // size before the room's count of hits does.
    std::int32_t bigFuboBurst = 0;

    template <class Self = PuzzleDataSendProtocol>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &Self::score),
                          Json::Field("feverPoint", &Self::feverPoint),
                          Json::Field("bigFuboHit", &Self::bigFuboHit),
                          Json::Field("supportData", &Self::supportData),
                          Json::Field("bigFuboBurst", &Self::bigFuboBurst)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
