#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropExtendQtyLimitRequest : IRequestData {
    PropExtendQtyLimitRequest() = default;
    PropExtendQtyLimitRequest(std::int32_t extendSize, std::int32_t costGemQty)
        : extendSize(extendSize), costGemQty(costGemQty) {}

    std::string GetUrl() const override { return "prop/extendPropQty"; }

    std::int32_t extendSize = 0;
    std::int32_t costGemQty = 0;

    template <class Self = PropExtendQtyLimitRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("extendSize", &Self::extendSize),
                          Json::Field("costGemQty", &Self::costGemQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
