#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaCharaCardResData {
    std::string charaCardId;
    std::int32_t orderNum = 0;
    bool canEnter = false;
    bool isNew = false;
    std::int32_t clearMassQty = 0;
    std::int32_t maxMassQty = 0;
    bool hasCharaCard = false;
    bool canGetGacha = false;
    std::int64_t needOpenUsePoint = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaCardId", &StagecharaCharaCardResData::charaCardId),
            Json::Field("orderNum", &StagecharaCharaCardResData::orderNum),
            Json::Field("canEnter", &StagecharaCharaCardResData::canEnter),
            Json::Field("isNew", &StagecharaCharaCardResData::isNew),
            Json::Field("clearMassQty", &StagecharaCharaCardResData::clearMassQty),
            Json::Field("maxMassQty", &StagecharaCharaCardResData::maxMassQty),
            Json::Field("hasCharaCard", &StagecharaCharaCardResData::hasCharaCard),
            Json::Field("canGetGacha", &StagecharaCharaCardResData::canGetGacha),
            Json::Field("needOpenUsePoint", &StagecharaCharaCardResData::needOpenUsePoint)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
