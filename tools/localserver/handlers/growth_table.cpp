/*
 * Builds a growth table from fixture records and places an experience value on it. StandingOf
 * relies on the strictly rising rows that GrowthRows returns, both for its searches and for a
 * divisor above zero.
 */
#include "tools/localserver/handlers/growth_table.h"

#include <algorithm>

#include "tools/localserver/json_fields.h"

namespace localserver {

std::vector<GrowthRow> GrowthRows(const Json::JsonArray& records) {
    std::vector<GrowthRow> rows;
    for (const Json::JsonValue& record : records) {
        const Json::JsonObject* object = record.As<Json::JsonObject>();
        if (object == nullptr) {
            continue;
        }
        const GrowthRow row{IntegerAt(*object, "level").value_or(0),
                            IntegerAt(*object, "startExp").value_or(0)};
        // Compares with the last kept row, so a dropped row does not affect later ones.
        if (rows.empty() ||
            (row.level > rows.back().level && row.startExp > rows.back().startExp)) {
            rows.push_back(row);
        }
    }
    return rows;
}

GrowthStanding StandingOf(const std::vector<GrowthRow>& rows, std::int64_t maxLevel,
                          std::int64_t exp) {
    GrowthStanding standing;
    if (rows.empty()) {
        return standing;
    }
    std::size_t top = 0;
    // Finds the highest row within maxLevel; the first row serves even when its own level is above
    // it.
    while (top + 1 < rows.size() && rows[top + 1].level <= maxLevel) {
        ++top;
    }
    standing.maxLevel = rows[top].level;
    standing.capExp = rows[top].startExp;
    std::size_t at = 0;
    while (at < top && exp >= rows[at + 1].startExp) {
        ++at;
    }
    standing.level = rows[at].level;
    if (at < top) {
        const std::int64_t span = rows[at + 1].startExp - rows[at].startExp;
        // With rows starting at 100 and 300, an experience of 150 gives 50 * 100 / 200 = 25.
        // Experience below the first row's start is held at 0.
        standing.percentageToNext =
            std::clamp<std::int64_t>((exp - rows[at].startExp) * 100 / span, 0, 100);
    } else {
        standing.percentageToNext = 100;  // the highest level's gauge stands full
    }
    return standing;
}

}  // namespace localserver
