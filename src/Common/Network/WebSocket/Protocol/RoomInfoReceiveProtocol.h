#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/WebSocket/Protocol/Data/PuzzleUser.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct RoomInfoReceiveProtocol {
    std::string status;
    bool isFever = false;
    std::int32_t puzzleSecond = 0;
    std::int64_t totalScore = 0;
    std::int32_t feverPointMax = 0;
    std::int32_t feverGauge = 0;
    std::int32_t feverSecond = 0;
    std::string bigFuboId;
    std::int32_t currentUserNo = 0;
    std::int32_t bigFuboSize = 0;
    std::int32_t bigFuboSizeMax = 0;
    std::int32_t bigFuboBurst = 0;
    std::int32_t supportFuboSize = 0;
    std::vector<Data::PuzzleUser> memberList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("status", &RoomInfoReceiveProtocol::status),
                          Json::Field("isFever", &RoomInfoReceiveProtocol::isFever),
                          Json::Field("puzzleSecond", &RoomInfoReceiveProtocol::puzzleSecond),
                          Json::Field("totalScore", &RoomInfoReceiveProtocol::totalScore),
                          Json::Field("feverPointMax", &RoomInfoReceiveProtocol::feverPointMax),
                          Json::Field("feverGauge", &RoomInfoReceiveProtocol::feverGauge),
                          Json::Field("feverSecond", &RoomInfoReceiveProtocol::feverSecond),
                          Json::Field("bigFuboId", &RoomInfoReceiveProtocol::bigFuboId),
                          Json::Field("currentUserNo", &RoomInfoReceiveProtocol::currentUserNo),
                          Json::Field("bigFuboSize", &RoomInfoReceiveProtocol::bigFuboSize),
                          Json::Field("bigFuboSizeMax", &RoomInfoReceiveProtocol::bigFuboSizeMax),
                          Json::Field("bigFuboBurst", &RoomInfoReceiveProtocol::bigFuboBurst),
                          Json::Field("supportFuboSize", &RoomInfoReceiveProtocol::supportFuboSize),
                          Json::Field("memberList", &RoomInfoReceiveProtocol::memberList)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
