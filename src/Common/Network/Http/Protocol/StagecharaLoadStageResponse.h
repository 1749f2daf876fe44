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

    template <class Self = StagecharaLoadStageResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("cardNameMsgId", &Self::cardNameMsgId),
                          Json::Field("rewardAllClearItemType", &Self::rewardAllClearItemType),
                          Json::Field("rewardAllClearItemId", &Self::rewardAllClearItemId),
                          Json::Field("massResVoMap", &Self::massResVoMap),
                          Json::Field("lineResVoMap", &Self::lineResVoMap),
                          Json::Field("staminaQty", &Self::staminaQty),
                          Json::Field("staminaUpdateTime", &Self::staminaUpdateTime),
                          Json::Field("needStaminaUpdateTime", &Self::needStaminaUpdateTime),
                          Json::Field("maxStaminaQty", &Self::maxStaminaQty),
                          Json::Field("isFirstAccess", &Self::isFirstAccess),
                          Json::Field("clearMassQty", &Self::clearMassQty),
                          Json::Field("maxMassQty", &Self::maxMassQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
