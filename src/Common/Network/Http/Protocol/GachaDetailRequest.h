/*
 * Asks for the details of one gacha by its id, which Fields() maps to JSON.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaDetailRequest : IRequestData {
    GachaDetailRequest() = default;
    GachaDetailRequest(std::string gachaId) : gachaId(std::move(gachaId)) {}

    // The path ends in detailElement, unlike the type name, so search for the endpoint by this
    // string.
    std::string GetUrl() const override { return "gacha/detailElement"; }

    std::string gachaId;

    template <class Self = GachaDetailRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaId", &Self::gachaId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
