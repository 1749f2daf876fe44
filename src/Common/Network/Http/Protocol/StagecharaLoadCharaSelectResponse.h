#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/StagecharaCharaCardResData.h"
#include "Common/Network/Http/Protocol/Data/StagecharaCharaResData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaLoadCharaSelectResponse {
    std::string initCharaId;
    std::string initCharaCardId;
    std::string initCharaFullName;
    std::optional<std::vector<Data::StagecharaCharaResData>> charaResVoList;
    std::optional<Json::OrderedMap<std::string, std::vector<Data::StagecharaCharaCardResData>>>
        charaCardResVoListMap;
    std::int32_t staminaQty = 0;
    std::int64_t staminaUpdateTime = 0;
    std::int32_t needStaminaUpdateTime = 0;
    std::int32_t maxStaminaQty = 0;

    template <class Self = StagecharaLoadCharaSelectResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("initCharaId", &Self::initCharaId),
                          Json::Field("initCharaCardId", &Self::initCharaCardId),
                          Json::Field("initCharaFullName", &Self::initCharaFullName),
                          Json::Field("charaResVoList", &Self::charaResVoList),
                          Json::Field("charaCardResVoListMap", &Self::charaCardResVoListMap),
                          Json::Field("staminaQty", &Self::staminaQty),
                          Json::Field("staminaUpdateTime", &Self::staminaUpdateTime),
                          Json::Field("needStaminaUpdateTime", &Self::needStaminaUpdateTime),
                          Json::Field("maxStaminaQty", &Self::maxStaminaQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
