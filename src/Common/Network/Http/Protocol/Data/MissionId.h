/*
 * Numbers a fixed set of missions and maps each to its JSON name.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The numbering parts from MissionConditionType after 6: needUsePoint is 9 here and 11 there, and
// chain is 7 here and 9 there. Convert case by case; chainQty and fuboUpperSize have no
// counterpart here.
enum class MissionId {
    mission_totalScore = 0,
    mission_useSkill = 1,
    mission_fever = 2,
    mission_getCoin = 3,
    mission_fuboErase = 4,
    mission_fuboEraseTotalSize = 5,
    mission_fuboCreateUpperSize = 6,
    mission_chain = 7,
    mission_upUsePoint = 8,
    mission_needUsePoint = 9
};
// The mission_ prefix is part of the JSON string, so mission_fever here and fever in
// MissionConditionType do not match as text.
constexpr auto EnumNames(MissionId) {
    return std::array{
        Json::EnumName{MissionId::mission_totalScore, "mission_totalScore"},
        Json::EnumName{MissionId::mission_useSkill, "mission_useSkill"},
        Json::EnumName{MissionId::mission_fever, "mission_fever"},
        Json::EnumName{MissionId::mission_getCoin, "mission_getCoin"},
        Json::EnumName{MissionId::mission_fuboErase, "mission_fuboErase"},
        Json::EnumName{MissionId::mission_fuboEraseTotalSize, "mission_fuboEraseTotalSize"},
        Json::EnumName{MissionId::mission_fuboCreateUpperSize, "mission_fuboCreateUpperSize"},
        Json::EnumName{MissionId::mission_chain, "mission_chain"},
        Json::EnumName{MissionId::mission_upUsePoint, "mission_upUsePoint"},
        Json::EnumName{MissionId::mission_needUsePoint, "mission_needUsePoint"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
