/*
 * Carries a card's rank and experience as plain numbers and pairs each member with its JSON key
 * through Fields.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The growth state of a card at one moment.
struct GrowthEntityData {
    std::int32_t rank = 0;
    std::int64_t exp = 0;
    std::int32_t expPercentage = 0;
    std::int32_t usePointLimit = 0;

    // Self makes the member names dependent, so they are looked up only where Fields is first
    // used.
    template <class Self = GrowthEntityData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rank", &Self::rank), Json::Field("exp", &Self::exp),
                          Json::Field("expPercentage", &Self::expPercentage),
                          Json::Field("usePointLimit", &Self::usePointLimit)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
