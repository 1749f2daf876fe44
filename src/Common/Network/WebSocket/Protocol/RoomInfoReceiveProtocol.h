/*
 * Holds a snapshot of a room as a plain record, together with the table that ties each member to
 * its JSON key.
 */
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
    // Wider than the other counters, so the total can pass 2147483647 without overflowing.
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

    // Self delays the member pointers until Fields is instantiated, when the struct is complete.
    template <class Self = RoomInfoReceiveProtocol>
    static constexpr auto Fields() {
        // The strings are the keys used in the JSON, so a member can be renamed here without
        // touching the message, but a changed string breaks the match. A new member needs its own
        // entry, since the table is what names the members to the converter.
        return std::tuple{Json::Field("status", &Self::status),
                          Json::Field("isFever", &Self::isFever),
                          Json::Field("puzzleSecond", &Self::puzzleSecond),
                          Json::Field("totalScore", &Self::totalScore),
                          Json::Field("feverPointMax", &Self::feverPointMax),
                          Json::Field("feverGauge", &Self::feverGauge),
                          Json::Field("feverSecond", &Self::feverSecond),
                          Json::Field("bigFuboId", &Self::bigFuboId),
                          Json::Field("currentUserNo", &Self::currentUserNo),
                          Json::Field("bigFuboSize", &Self::bigFuboSize),
                          Json::Field("bigFuboSizeMax", &Self::bigFuboSizeMax),
                          Json::Field("bigFuboBurst", &Self::bigFuboBurst),
                          Json::Field("supportFuboSize", &Self::supportFuboSize),
                          Json::Field("memberList", &Self::memberList)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
