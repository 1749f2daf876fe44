#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Network/Http/Protocol/Data/StagecharaLineResVo.h"
#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaLoadStageResponse {
    std::string charaId;
    std::string charaCardId;
    std::string cardNameMsgId;
    Data::ItemType rewardAllClearItemType{};
    std::string rewardAllClearItemId;
    std::optional<Json::OrderedMap<std::string, Data::StagecharaMassResVo>> massResVoMap;
    std::optional<Json::OrderedMap<std::string, Data::StagecharaLineResVo>> lineResVoMap;
    std::int32_t staminaQty = 0;
    std::int64_t staminaUpdateTime = 0;
    std::int32_t needStaminaUpdateTime = 0;
    std::int32_t maxStaminaQty = 0;
    bool isFirstAccess = false;
    std::int32_t clearMassQty = 0;
    std::int32_t maxMassQty = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaId", &StagecharaLoadStageResponse::charaId),
            Json::Field("charaCardId", &StagecharaLoadStageResponse::charaCardId),
            Json::Field("cardNameMsgId", &StagecharaLoadStageResponse::cardNameMsgId),
            Json::Field("rewardAllClearItemType",
                        &StagecharaLoadStageResponse::rewardAllClearItemType),
            Json::Field("rewardAllClearItemId", &StagecharaLoadStageResponse::rewardAllClearItemId),
            Json::Field("massResVoMap", &StagecharaLoadStageResponse::massResVoMap),
            Json::Field("lineResVoMap", &StagecharaLoadStageResponse::lineResVoMap),
            Json::Field("staminaQty", &StagecharaLoadStageResponse::staminaQty),
            Json::Field("staminaUpdateTime", &StagecharaLoadStageResponse::staminaUpdateTime),
            Json::Field("needStaminaUpdateTime",
                        &StagecharaLoadStageResponse::needStaminaUpdateTime),
            Json::Field("maxStaminaQty", &StagecharaLoadStageResponse::maxStaminaQty),
            Json::Field("isFirstAccess", &StagecharaLoadStageResponse::isFirstAccess),
            Json::Field("clearMassQty", &StagecharaLoadStageResponse::clearMassQty),
            Json::Field("maxMassQty", &StagecharaLoadStageResponse::maxMassQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
