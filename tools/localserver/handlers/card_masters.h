#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/growth_table.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The card masters of cards.json, and what a master's level and rank rows make of the
// player's numbers of a card.

// The rows of a master's list; none when it has no such list.
const Json::JsonArray& RowsOf(const Json::JsonArray* rows);

const Json::JsonObject* CharaCardMaster(const Fixtures& fixtures, std::string_view charaCardId);
const Json::JsonObject* SceneCardMaster(const Fixtures& fixtures, std::string_view sceneCardId);
// The message id of a chara card master's name; empty without a master.
std::string CharaCardNameMsgId(const Json::JsonObject* master);

// The rank row the card stands at (its last row beyond them); none for a master without ranks.
const Json::JsonObject* RankRow(const Json::JsonObject& master, std::int64_t rank);

// A scene card's rank from its rank experience, on its master's rank rows (`growthData`), held
// at `maxRank`; the use-point limit is the rank row's.
struct SceneCardRank {
    GrowthStanding standing;
    std::int64_t limitUsePoint = 0;
};
SceneCardRank ReadSceneCardRank(const Json::JsonObject& master, std::int64_t rankExp);
// The GrowthDefineData records of a master's rank rows.
Json::JsonArray RankGrowthRecords(const Json::JsonObject& master);

struct CharaCardLevel {
    std::int64_t level = 1;
    std::int64_t limit = 1;  // the level cap
    std::int64_t max = 1;    // the highest level of the rows
    std::int64_t score = 0;
    std::int64_t percentageToNext = 0;
    std::int64_t capExp = 0;  // the experience at which the cap holds the card
    // The cap after the next raise within the rank, and its price; nextLimit == limit when
    // the rank allows none.
    std::int64_t nextLimit = 1;
    std::int64_t price = 0;

    bool CanRise() const { return nextLimit > limit && limit < max; }
};
CharaCardLevel ReadCharaCardLevel(const Json::JsonObject& master, const OwnedCharaCard& card);

}  // namespace localserver
