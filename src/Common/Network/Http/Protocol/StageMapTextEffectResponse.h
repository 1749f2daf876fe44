#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/StageMapTextEffectData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StageMapTextEffectResponse {
    std::optional<Data::StageMapTextEffectData> stageClearTextEffect;

    template <class Self = StageMapTextEffectResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stageClearTextEffect", &Self::stageClearTextEffect)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
