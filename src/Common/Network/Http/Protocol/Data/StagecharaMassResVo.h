/*
 * Describes one mass: its id and number, its reward, its mission with the conditions, and its
 * state. Fields ties each member to a JSON key of the same name, so generic code can walk the
 * record through the tuple. The conditions are nested StagecharaMassMissionConditionResVo records,
 * reached through the map held here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Network/Http/Protocol/Data/MassStateType.h"
#include "Common/Network/Http/Protocol/Data/MissionConditionType.h"
#include "Common/Network/Http/Protocol/Data/MissionId.h"
#include "Common/Network/Http/Protocol/Data/MissionType.h"
#include "Common/Network/Http/Protocol/Data/StagecharaMassMissionConditionResVo.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaMassResVo {
    std::string massId;
    std::int32_t massNo = 0;
    std::string rewardItemId;
    // Empty braces give a fixed starting value instead of an indeterminate one.
    ItemType rewardItemType{};
    std::int32_t rewardItemQty = 0;
    MissionId missionId{};
    MissionType missionType{};
    std::int32_t easyGemQty = 0;
    // An unset optional differs from a present but empty map, so test it before reading. Each
    // condition also carries its own conditionType beside the key it is stored under.
    std::optional<Json::OrderedMap<MissionConditionType, StagecharaMassMissionConditionResVo>>
        massMissionConditionResVoMap;
    MassStateType stateType{};
    bool isEasy = false;

    template <class Self = StagecharaMassResVo>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("massId", &Self::massId),
            Json::Field("massNo", &Self::massNo),
            Json::Field("rewardItemId", &Self::rewardItemId),
            Json::Field("rewardItemType", &Self::rewardItemType),
            Json::Field("rewardItemQty", &Self::rewardItemQty),
            Json::Field("missionId", &Self::missionId),
            Json::Field("missionType", &Self::missionType),
            Json::Field("easyGemQty", &Self::easyGemQty),
            Json::Field("massMissionConditionResVoMap", &Self::massMissionConditionResVoMap),
            Json::Field("stateType", &Self::stateType),
            Json::Field("isEasy", &Self::isEasy)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
