/*
 * Numbers the conditions of missions and maps each to its JSON name.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Do not cast between this enum and MissionId. They agree from totalScore (0) to
// fuboCreateUpperSize (6) and again at upUsePoint (8), but 7 is chainQty here and mission_chain
// there, and 9 is chain here and mission_needUsePoint there.
enum class MissionConditionType {
    totalScore = 0,
    useSkill = 1,
    fever = 2,
    getCoin = 3,
    fuboErase = 4,
    fuboEraseTotalSize = 5,
    fuboCreateUpperSize = 6,
    chainQty = 7,
    upUsePoint = 8,
    chain = 9,
    fuboUpperSize = 10,
    needUsePoint = 11
};
// An enumerator left out of this table still compiles but has no JSON name, so extend both lists
// together.
constexpr auto EnumNames(MissionConditionType) {
    return std::array{
        Json::EnumName{MissionConditionType::totalScore, "totalScore"},
        Json::EnumName{MissionConditionType::useSkill, "useSkill"},
        Json::EnumName{MissionConditionType::fever, "fever"},
        Json::EnumName{MissionConditionType::getCoin, "getCoin"},
        Json::EnumName{MissionConditionType::fuboErase, "fuboErase"},
        Json::EnumName{MissionConditionType::fuboEraseTotalSize, "fuboEraseTotalSize"},
        Json::EnumName{MissionConditionType::fuboCreateUpperSize, "fuboCreateUpperSize"},
        Json::EnumName{MissionConditionType::chainQty, "chainQty"},
        Json::EnumName{MissionConditionType::upUsePoint, "upUsePoint"},
        Json::EnumName{MissionConditionType::chain, "chain"},
        Json::EnumName{MissionConditionType::fuboUpperSize, "fuboUpperSize"},
        Json::EnumName{MissionConditionType::needUsePoint, "needUsePoint"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
