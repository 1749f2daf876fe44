#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CharaCardDetailResponse {
    std::optional<Data::CharaCardDetailData> detail;

    template <class Self = CharaCardDetailResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("detail", &Self::detail)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
