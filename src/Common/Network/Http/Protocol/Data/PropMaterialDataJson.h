#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropMaterialDataJson {
    std::int32_t gainExp = 0;
    std::int32_t gainExpSameKind = 0;
    std::int32_t costCoinQty = 0;
    bool isSpecialMaterial = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("gainExp", &PropMaterialDataJson::gainExp),
            Json::Field("gainExpSameKind", &PropMaterialDataJson::gainExpSameKind),
            Json::Field("costCoinQty", &PropMaterialDataJson::costCoinQty),
            Json::Field("isSpecialMaterial", &PropMaterialDataJson::isSpecialMaterial)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
