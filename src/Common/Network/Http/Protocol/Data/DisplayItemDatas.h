#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/DisplayFuboCurrency.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The item records by which screens recognise stamina and the currencies.
struct DisplayItemDatas {
    ItemData heart;
    DisplayFuboCurrency fuboCurrency;

    template <class Self = DisplayItemDatas>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("heart", &Self::heart),
                          Json::Field("fuboCurrency", &Self::fuboCurrency)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
