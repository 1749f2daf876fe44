/*
 * Holds one character card's entry for a stage as plain data, with Fields pairing each member with
 * the JSON key of the same name.
 */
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
    // Both counts start at 0, so a default record reads as 0 of 0; a ratio needs a check for a
    // zero maximum.
    std::int32_t clearMassQty = 0;
    std::int32_t maxMassQty = 0;
    bool hasCharaCard = false;
    bool canGetGacha = false;
    std::int64_t needOpenUsePoint = 0;

    // Self defaults to the struct, so callers need no template argument, and the body is
    // instantiated only on use.
    template <class Self = StagecharaCharaCardResData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("canEnter", &Self::canEnter),
                          Json::Field("isNew", &Self::isNew),
                          Json::Field("clearMassQty", &Self::clearMassQty),
                          Json::Field("maxMassQty", &Self::maxMassQty),
                          Json::Field("hasCharaCard", &Self::hasCharaCard),
                          Json::Field("canGetGacha", &Self::canGetGacha),
                          Json::Field("needOpenUsePoint", &Self::needOpenUsePoint)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
