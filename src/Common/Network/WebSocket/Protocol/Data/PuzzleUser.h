/*
 * Describes one user of a puzzle, with cards, skill ranks and score, and ties each member to its
 * JSON key through Fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol::Data {

struct PuzzleUser {
    std::int32_t userNo = 0;
    std::string nickName;
    std::string icon;
    std::string charaCardId;
    std::int32_t charaCardSkillRank = 0;
    // The two scene cards are flat, numbered pairs of id and skill rank, not a list, because the
    // JSON keys are flat too.
    std::string sceneCardId1;
    std::int32_t sceneCardSkillRank1 = 0;
    std::string sceneCardId2;
    std::int32_t sceneCardSkillRank2 = 0;
    // 64 bits wide, like the score in PuzzleDataSendProtocol and the total in
    // PuzzleInfoReceiveProtocol.
    std::int64_t score = 0;

    template <class Self = PuzzleUser>
    static constexpr auto Fields() {
        // A new member needs an entry here as well, or it has no JSON key.
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("nickName", &Self::nickName),
                          Json::Field("icon", &Self::icon),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("charaCardSkillRank", &Self::charaCardSkillRank),
                          Json::Field("sceneCardId1", &Self::sceneCardId1),
                          Json::Field("sceneCardSkillRank1", &Self::sceneCardSkillRank1),
                          Json::Field("sceneCardId2", &Self::sceneCardId2),
                          Json::Field("sceneCardSkillRank2", &Self::sceneCardSkillRank2),
                          Json::Field("score", &Self::score)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol::Data
