#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/gacha_draw.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// One gacha of the lineup fixture (gacha.json): its record as the client gets it, and the
// rate table its draws and its detail page both read, so the odds shown are the odds drawn.
struct LineupGacha {
    const Json::JsonObject* record = nullptr;
    std::string gachaId;
    std::string type;  // the GachaType name: "character", "scene", ...
    std::optional<std::int64_t> salesEndMs;
    std::int64_t fixedRareMin = 0;  // 0: no fixed-rare group
    std::vector<RarityRow> rarities;
    // The detail page's banners, ids of the game's own detail banner pictures, top first.
    std::vector<std::string> detailImages;

    bool OnSale(std::int64_t nowMs) const { return !salesEndMs || nowMs < *salesEndMs; }
    // The method record under "payment" + the type's name with a capital ("paymentMulti");
    // none when the gacha has no such way to pay.
    const Json::JsonObject* Method(std::string_view paymentType) const;
};

std::vector<LineupGacha> ReadLineup(const Fixtures& fixtures);
std::optional<LineupGacha> FindLineupGacha(const Fixtures& fixtures, std::string_view gachaId);
// The table version the fixture's rates carry: a logged draw replays against it.
std::int64_t RateTableVersion(const Fixtures& fixtures);

}  // namespace localserver
