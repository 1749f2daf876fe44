/*
 * Joins the player's stored props with the fixtures' masters into the facts the prop handlers
 * check and the records they answer with. A seq finds the owned prop in the store, and its
 * `propId` finds the master, from which the terms and the rank are derived. PropDetail gathers
 * these into one record, which PropSlotSet reuses for each filled slot. Nothing here changes the
 * store or the fixtures, and a missing master shows as null or no value, which callers must
 * handle.
 */
#include "tools/localserver/handlers/prop_records.h"

#include <algorithm>

#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/growth_table.h"

namespace localserver {
namespace {

// With a highest rank of 5, rank 5 is high, 3 and 4 are middle (6 and 8 exceed 5), and 1 and 2 are
// low. With a highest rank of 1, rank 1 is already high.
std::string FrameGrade(std::int64_t rank, std::int64_t maxRank) {
    if (rank >= maxRank) {
        return "rank_high";
    }
    return rank * 2 > maxRank ? "rank_middle" : "rank_low";
}

// Returns a copy, so SkillAtRank can change it without touching the fixtures. A master without the
// skill yields an empty object.
Json::JsonObject Skill(const Json::JsonObject& master, std::string_view key) {
    const Json::JsonObject* skill = ObjectAt(master, key);
    return skill != nullptr ? *skill : Json::JsonObject{};
}

// The skill's values at the rank: the table's entry of that rank, else the master's own.
Json::JsonObject SkillAtRank(const Fixtures& fixtures, Json::JsonObject skill, std::int64_t rank) {
    const Json::JsonObject* params = ObjectAt(fixtures.cards, "propSkillParams");
    const std::string skillId = TextAt(skill, "skillId").value_or("");
    const Json::JsonArray* rows = params != nullptr ? ArrayAt(*params, skillId) : nullptr;
    // Rows are in rank order from 1, so rank 3 reads index 2. The range test must come before the
    // subtraction and the index; a rank outside the table keeps the master's `paramJson`.
    if (rows != nullptr && rank >= 1 && static_cast<std::size_t>(rank) <= rows->size()) {
        if (const Json::JsonObject* row =
                (*rows)[static_cast<std::size_t>(rank - 1)].As<Json::JsonObject>()) {
            // A row that lacks `paramJson` replaces the master's text with an empty one; it does
            // not fall back.
            Put(skill, "paramJson", Text(TextAt(*row, "paramJson").value_or("")));
        }
    }
    return skill;
}

}  // namespace

const Json::JsonObject* PropMaster(const Fixtures& fixtures, std::string_view propId) {
    const Json::JsonObject* masters = ObjectAt(fixtures.cards, "propMasters");
    return masters != nullptr ? ObjectAt(*masters, propId) : nullptr;
}

// Null means either that the seq is not owned or that its prop has no master. A result other than
// null therefore proves that `store.props` holds the seq, which handlers rely on when they call
// `at`.
const Json::JsonObject* OwnedPropMaster(const Fixtures& fixtures, const CardStore& store,
                                        std::int64_t seq) {
    const auto prop = store.props.find(seq);
    return prop != store.props.end() ? PropMaster(fixtures, prop->second.propId) : nullptr;
}

// Covers ownership, the favourite mark and equipping only. Whether the prop is the base of an
// enhancement is for the caller to test.
bool PropConsumable(const CardStore& store, std::int64_t seq) {
    const auto prop = store.props.find(seq);
    return prop != store.props.end() && !prop->second.isFavorite &&
           store.CardEquipping(seq) == nullptr;
}

// Puts the master's numbers into usable ranges: the highest rank is at least 1, and prices and
// experience are never negative, so a cost cannot turn into a gain. Without `materialData` the
// material fields keep the defaults of PropTerms.
PropTerms PropTermsOf(const Json::JsonObject& master) {
    PropTerms terms;
    terms.maxRank = std::max<std::int64_t>(IntegerAt(master, "maxRank").value_or(1), 1);
    terms.propKind = TextAt(master, "propKind").value_or("");
    terms.onlyCharaId = TextAt(master, "onlyCharaId").value_or("none");
    terms.sellPrice = std::max<std::int64_t>(IntegerAt(master, "sellPrice").value_or(0), 0);
    if (const Json::JsonObject* material = ObjectAt(master, "materialData")) {
        terms.gainExp = std::max<std::int64_t>(IntegerAt(*material, "gainExp").value_or(0), 0);
        terms.gainExpSameKind =
            std::max<std::int64_t>(IntegerAt(*material, "gainExpSameKind").value_or(0), 0);
        terms.costCoinQty =
            std::max<std::int64_t>(IntegerAt(*material, "costCoinQty").value_or(0), 0);
        const Json::JsonValue* special = material->Find("isSpecialMaterial");
        // Only a JSON true counts; a value of another kind gives a null pointer, which has to be
        // tested before it is read.
        terms.isSpecialMaterial =
            special != nullptr && special->As<bool>() != nullptr && *special->As<bool>();
    }
    return terms;
}

// The rank is the level that the shared growth calculation finds for the experience, bounded by
// the master's highest rank. The braces fill PropRank by position, so the order of its fields
// matters here.
PropRank PropRankOf(const Fixtures& fixtures, const Json::JsonObject& master, std::int64_t exp) {
    const GrowthStanding standing =
        StandingOf(GrowthRows(RowsOf(ArrayAt(fixtures.cards, "propGrowth"))),
                   PropTermsOf(master).maxRank, exp);
    return {standing.level, standing.maxLevel, standing.capExp, standing.percentageToNext};
}

// No value when the master is missing. Enhance can use the result untested because it has already
// found the base prop's master.
std::optional<Json::JsonObject> PropDetail(const Fixtures& fixtures, std::int64_t seq,
                                           const OwnedProp& prop) {
    const Json::JsonObject* master = PropMaster(fixtures, prop.propId);
    if (master == nullptr) {
        return std::nullopt;
    }
    const PropTerms terms = PropTermsOf(*master);
    const PropRank rank = PropRankOf(fixtures, *master, prop.exp);
    Json::JsonObject detail;
    Put(detail, "propId", Text(prop.propId));
    // Texts the master lacks are sent empty, so the keys are present in every record.
    for (const char* key : {"nameMsgId", "onlyCharaNameMsgId", "propKind"}) {
        Put(detail, key, Text(TextAt(*master, key).value_or("")));
    }
    Put(detail, "onlyCharaId", Text(terms.onlyCharaId));
    Put(detail, "orderNum", Integer(IntegerAt(*master, "orderNum").value_or(0)));
    Put(detail, "propSeq", Integer(seq));
    Put(detail, "isFavorite", Flag(prop.isFavorite));
    Json::JsonObject rankData;
    Put(rankData, "current", Integer(rank.rank));
    // `limit` and `max` carry the same number here, the prop's highest rank.
    Put(rankData, "limit", Integer(rank.maxRank));
    Put(rankData, "max", Integer(rank.maxRank));
    Put(detail, "rankData", Object(std::move(rankData)));
    Json::JsonObject expData;
    Put(expData, "exp", Integer(prop.exp));
    Put(expData, "percentageToNext", Integer(rank.percentageToNext));
    Put(detail, "expData", Object(std::move(expData)));
    // Both skills are read at the rank just computed, so a record built after an enhancement shows
    // the new rank's values.
    Put(detail, "mainSkill", Object(SkillAtRank(fixtures, Skill(*master, "mainSkill"), rank.rank)));
    Put(detail, "subSkill", Object(SkillAtRank(fixtures, Skill(*master, "subSkill"), rank.rank)));
    Put(detail, "sellPrice", Integer(terms.sellPrice));
    Json::JsonObject material;
    Put(material, "gainExp", Integer(terms.gainExp));
    Put(material, "gainExpSameKind", Integer(terms.gainExpSameKind));
    Put(material, "costCoinQty", Integer(terms.costCoinQty));
    Put(material, "isSpecialMaterial", Flag(terms.isSpecialMaterial));
    Put(detail, "materialData", Object(std::move(material)));
    Put(detail, "frameGrade", Text(FrameGrade(rank.rank, rank.maxRank)));
    return detail;
}

Json::JsonObject PropUserRecord(const CardStore& store) {
    Json::JsonObject funcStatus;
    // Every state other than "unlocked" is reported as locked, with the same condition text for
    // each function (released at rank 2).
    for (const auto& [func, state] : store.funcLocks) {
        Json::JsonObject status;
        Put(status, "isUnlocked", Flag(state == "unlocked"));
        Put(status, "unlockConditionText", Text(state == "unlocked" ? "" : "ランク2で解放"));
        Put(funcStatus, func, Object(std::move(status)));
    }
    Json::JsonObject props;
    Put(props, "propQty", Integer(static_cast<std::int64_t>(store.props.size())));
    Put(props, "propQtyLimit", Integer(store.propQtyLimit));
    Put(props, "funcStatus", Object(std::move(funcStatus)));
    return props;
}

// The index counts from 0 and the card's rank is how many slots are open: rank 1 opens index 0,
// rank 3 opens 0 to 2. The lower bound of 1 keeps the first slot open whatever rank is stored.
bool PropSlotOpen(const OwnedCharaCard& card, std::size_t slotIndex) {
    return static_cast<std::int64_t>(slotIndex) < std::max<std::int64_t>(card.rank, 1);
}

Json::JsonObject PropSlotSet(const Fixtures& fixtures, const CardStore& store,
                             const std::string& charaId, const std::string& charaCardId,
                             const OwnedCharaCard& card) {
    Json::JsonArray slots;
    for (std::size_t i = 0; i < card.props.size(); ++i) {
        const bool open = PropSlotOpen(card, i);
        const auto slotNo = static_cast<std::int64_t>(i + 1);
        Json::JsonObject slot;
        Put(slot, "slotNo", Integer(slotNo));
        Put(slot, "slotState", Text(open ? "unlocked_notified" : "locked"));
        // The slot's number is also the rank that opens it: index 2 is slot 3, and PropSlotOpen
        // first accepts it at rank 3.
        Put(slot, "unlockConditionText",
            Text(open ? "" : "ランク" + std::to_string(slotNo) + "で解放"));
        // An empty slot or a seq not held finds nothing. The lookup ignores the lock, so a prop
        // already in a locked slot is still shown.
        const auto held = store.props.find(card.props[i]);
        std::optional<Json::JsonObject> prop;
        if (held != store.props.end()) {
            prop = PropDetail(fixtures, held->first, held->second);
        }
        // Null also stands for a held prop without a master; the slot itself stays in the list, so
        // its place does not shift.
        Put(slot, "prop", prop ? Object(std::move(*prop)) : Null());
        slots.push_back(Object(std::move(slot)));
    }
    Json::JsonObject set;
    Put(set, "charaId", Text(charaId));
    Put(set, "charaCardId", Text(charaCardId));
    Put(set, "propSlots", Json::JsonValue(std::move(slots)));
    return set;
}

}  // namespace localserver
