#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropSellResponse {
    std::optional<std::vector<std::int64_t>> soldPropSeqs;

    template <class Self = PropSellResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("soldPropSeqs", &Self::soldPropSeqs)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
