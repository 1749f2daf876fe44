#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CharaCardChangePropsResponse {
    std::optional<Data::CharaCardDetailData> updated;

    template <class Self = CharaCardChangePropsResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("updated", &Self::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
