#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropDetailData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropEnhanceResponse {
    std::optional<Data::PropDetailData> updated;
    std::optional<std::vector<std::int64_t>> consumePropSeqs;

    template <class Self = PropEnhanceResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &Self::updated),
                          Json::Field("consumePropSeqs", &Self::consumePropSeqs)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
