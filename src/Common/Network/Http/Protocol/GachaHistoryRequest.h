/*
 * Asks for a slice of the gacha history, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaHistoryRequest : IRequestData {
    GachaHistoryRequest() = default;
    // Both are int32, so swapped arguments still compile: (20, 10) means offset 20 and limit 10.
    // Built without arguments, the limit is 0.
    GachaHistoryRequest(std::int32_t offset, std::int32_t limit) : offset(offset), limit(limit) {}

    std::string GetUrl() const override { return "gacha/history"; }

    std::int32_t offset = 0;
    std::int32_t limit = 0;

    template <class Self = GachaHistoryRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("offset", &Self::offset), Json::Field("limit", &Self::limit)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
