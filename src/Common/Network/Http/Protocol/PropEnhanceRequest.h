#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropEnhanceRequest : IRequestData {
    PropEnhanceRequest() = default;
    PropEnhanceRequest(std::int64_t basePropSeq, std::vector<std::int64_t> materialPropSeqs,
                       std::int64_t gainExpTotal, std::int32_t costCoinTotal)
        : basePropSeq(basePropSeq),
          materialPropSeqs(std::move(materialPropSeqs)),
          gainExpTotal(gainExpTotal),
          costCoinTotal(costCoinTotal) {}

    std::string GetUrl() const override { return "prop/enhance"; }

    std::int64_t basePropSeq = 0;
    std::vector<std::int64_t> materialPropSeqs;
    std::int64_t gainExpTotal = 0;
    std::int32_t costCoinTotal = 0;

    template <class Self = PropEnhanceRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("basePropSeq", &Self::basePropSeq),
                          Json::Field("materialPropSeqs", &Self::materialPropSeqs),
                          Json::Field("gainExpTotal", &Self::gainExpTotal),
                          Json::Field("costCoinTotal", &Self::costCoinTotal)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
