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
    std::string sceneCardId1;
    std::int32_t sceneCardSkillRank1 = 0;
    std::string sceneCardId2;
    std::int32_t sceneCardSkillRank2 = 0;
    std::int64_t score = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &PuzzleUser::userNo),
                          Json::Field("nickName", &PuzzleUser::nickName),
                          Json::Field("icon", &PuzzleUser::icon),
                          Json::Field("charaCardId", &PuzzleUser::charaCardId),
                          Json::Field("charaCardSkillRank", &PuzzleUser::charaCardSkillRank),
                          Json::Field("sceneCardId1", &PuzzleUser::sceneCardId1),
                          Json::Field("sceneCardSkillRank1", &PuzzleUser::sceneCardSkillRank1),
                          Json::Field("sceneCardId2", &PuzzleUser::sceneCardId2),
                          Json::Field("sceneCardSkillRank2", &PuzzleUser::sceneCardSkillRank2),
                          Json::Field("score", &PuzzleUser::score)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol::Data
