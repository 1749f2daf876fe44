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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("initCharaId", &StagecharaLoadCharaSelectResponse::initCharaId),
            Json::Field("initCharaCardId", &StagecharaLoadCharaSelectResponse::initCharaCardId),
            Json::Field("initCharaFullName", &StagecharaLoadCharaSelectResponse::initCharaFullName),
            Json::Field("charaResVoList", &StagecharaLoadCharaSelectResponse::charaResVoList),
            Json::Field("charaCardResVoListMap",
                        &StagecharaLoadCharaSelectResponse::charaCardResVoListMap),
            Json::Field("staminaQty", &StagecharaLoadCharaSelectResponse::staminaQty),
            Json::Field("staminaUpdateTime", &StagecharaLoadCharaSelectResponse::staminaUpdateTime),
            Json::Field("needStaminaUpdateTime",
                        &StagecharaLoadCharaSelectResponse::needStaminaUpdateTime),
            Json::Field("maxStaminaQty", &StagecharaLoadCharaSelectResponse::maxStaminaQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
