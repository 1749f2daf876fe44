#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct AreaMapFuboTapRequest : IRequestData {
    AreaMapFuboTapRequest() = default;
    AreaMapFuboTapRequest(std::string areamapFuboId) : areamapFuboId(std::move(areamapFuboId)) {}

    std::string GetUrl() const override { return "areaMap/fuboEvent"; }

    std::string areamapFuboId;

    template <class Self = AreaMapFuboTapRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("areamapFuboId", &Self::areamapFuboId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
