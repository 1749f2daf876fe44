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
    ItemType rewardItemType{};
    std::int32_t rewardItemQty = 0;
    MissionId missionId{};
    MissionType missionType{};
    std::int32_t easyGemQty = 0;
    std::optional<Json::OrderedMap<MissionConditionType, StagecharaMassMissionConditionResVo>>
        massMissionConditionResVoMap;
    MassStateType stateType{};
    bool isEasy = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("massId", &StagecharaMassResVo::massId),
                          Json::Field("massNo", &StagecharaMassResVo::massNo),
                          Json::Field("rewardItemId", &StagecharaMassResVo::rewardItemId),
                          Json::Field("rewardItemType", &StagecharaMassResVo::rewardItemType),
                          Json::Field("rewardItemQty", &StagecharaMassResVo::rewardItemQty),
                          Json::Field("missionId", &StagecharaMassResVo::missionId),
                          Json::Field("missionType", &StagecharaMassResVo::missionType),
                          Json::Field("easyGemQty", &StagecharaMassResVo::easyGemQty),
                          Json::Field("massMissionConditionResVoMap",
                                      &StagecharaMassResVo::massMissionConditionResVoMap),
                          Json::Field("stateType", &StagecharaMassResVo::stateType),
                          Json::Field("isEasy", &StagecharaMassResVo::isEasy)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
