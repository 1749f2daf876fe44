#pragma once

#include <cstdint>
#include <vector>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

// A growth table: the experience at which each level starts, the lowest level first. Prop
// ranks and scene-card ranks grow on one.
struct GrowthRow {
    std::int64_t level = 1;
    std::int64_t startExp = 0;
};

// Where an experience stands on the table, held at `maxLevel` (the table's last row when
// lower).
struct GrowthStanding {
    std::int64_t level = 1;
    std::int64_t maxLevel = 1;
    std::int64_t capExp = 0;  // the experience of the highest level: no more counts
    std::int64_t percentageToNext = 0;
};

// The rows of GrowthDefineData records (`level`, `startExp`), in level order; rows that do not
// rise are dropped.
std::vector<GrowthRow> GrowthRows(const Zavel::Common::Json::JsonArray& records);
GrowthStanding StandingOf(const std::vector<GrowthRow>& rows, std::int64_t maxLevel,
                          std::int64_t exp);

}  // namespace localserver
