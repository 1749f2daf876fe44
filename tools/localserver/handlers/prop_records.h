#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The prop masters of cards.json ("propMasters", the rank table "propGrowth", the skill values
// "propSkillParams" and the extension offer "propQtyExtend") and the records the answers make
// of the player's props.

const Json::JsonObject* PropMaster(const Fixtures& fixtures, std::string_view propId);
// The master of the player's prop of that seq; none when the player holds no such prop (or
// its master is gone).
const Json::JsonObject* OwnedPropMaster(const Fixtures& fixtures, const CardStore& store,
                                        std::int64_t seq);
// Whether a held prop may be sold or used up: no favourite, equipped on no card.
bool PropConsumable(const CardStore& store, std::int64_t seq);

// What a prop's master says it is worth and may do.
struct PropTerms {
    std::int64_t maxRank = 1;
    std::string propKind;
    std::string onlyCharaId = "none";
    std::int64_t gainExp = 0;
    std::int64_t gainExpSameKind = 0;
    std::int64_t costCoinQty = 0;
    std::int64_t sellPrice = 0;
    bool isSpecialMaterial = false;
};
PropTerms PropTermsOf(const Json::JsonObject& master);

// The prop's rank standing: its rank, the highest, and the experience held at it.
struct PropRank {
    std::int64_t rank = 1;
    std::int64_t maxRank = 1;
    std::int64_t capExp = 0;
    std::int64_t percentageToNext = 0;
};
PropRank PropRankOf(const Fixtures& fixtures, const Json::JsonObject& master, std::int64_t exp);

// PropDetailData of an owned prop; none when its master is gone.
std::optional<Json::JsonObject> PropDetail(const Fixtures& fixtures, std::int64_t seq,
                                           const OwnedProp& prop);
// PropUserData: the count held, the limit and the functions' states.
Json::JsonObject PropUserRecord(const CardStore& store);
// PropSlotSetData of a card: slot 1 open, a rank opens the slot of its number; each slot with
// the prop it holds.
Json::JsonObject PropSlotSet(const Fixtures& fixtures, const CardStore& store,
                             const std::string& charaId, const std::string& charaCardId,
                             const OwnedCharaCard& card);
bool PropSlotOpen(const OwnedCharaCard& card, std::size_t slotIndex);

}  // namespace localserver
