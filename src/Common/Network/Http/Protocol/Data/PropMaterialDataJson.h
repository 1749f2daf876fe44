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

    template <class Self = PropMaterialDataJson>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gainExp", &Self::gainExp),
                          Json::Field("gainExpSameKind", &Self::gainExpSameKind),
                          Json::Field("costCoinQty", &Self::costCoinQty),
                          Json::Field("isSpecialMaterial", &Self::isSpecialMaterial)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
