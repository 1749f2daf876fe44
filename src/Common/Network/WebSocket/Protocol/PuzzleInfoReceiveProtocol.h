#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct PuzzleInfoReceiveProtocol {
    struct SupportSource {
        std::int32_t userNo = 0;
        std::int32_t size = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &SupportSource::userNo),
                              Json::Field("size", &SupportSource::size)};
        }
    };

    std::int64_t totalScore = 0;
    std::int32_t bigFuboSize = 0;
    std::int32_t bigFuboBurst = 0;
    bool isFever = false;
    std::int32_t feverGauge = 0;
    std::vector<SupportSource> supportList;
    std::int32_t currentUserNo = 0;
    std::int32_t nextUserNo = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("totalScore", &PuzzleInfoReceiveProtocol::totalScore),
                          Json::Field("bigFuboSize", &PuzzleInfoReceiveProtocol::bigFuboSize),
                          Json::Field("bigFuboBurst", &PuzzleInfoReceiveProtocol::bigFuboBurst),
                          Json::Field("isFever", &PuzzleInfoReceiveProtocol::isFever),
                          Json::Field("feverGauge", &PuzzleInfoReceiveProtocol::feverGauge),
                          Json::Field("supportList", &PuzzleInfoReceiveProtocol::supportList),
                          Json::Field("currentUserNo", &PuzzleInfoReceiveProtocol::currentUserNo),
                          Json::Field("nextUserNo", &PuzzleInfoReceiveProtocol::nextUserNo)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
