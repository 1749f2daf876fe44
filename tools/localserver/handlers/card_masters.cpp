/*
 * Finds card masters in the fixtures and turns their growth rows, together with a card's stored
 * experience, into levels, ranks, caps and scores. The small readers at the top treat a missing
 * record or key as zero or empty, and the functions below build on them. Rank and level rows are
 * expected in rising order, since the searches stop early and the last row is taken as the
 * highest.
 */
#include "tools/localserver/handlers/card_masters.h"

#include <algorithm>

namespace localserver {
namespace {

// The result points into the fixtures, or is null when the list or the id is missing.
const Json::JsonObject* MasterIn(const Fixtures& fixtures, std::string_view list,
                                 std::string_view id) {
    const Json::JsonObject* masters = ObjectAt(fixtures.cards, list);
    return masters != nullptr ? ObjectAt(*masters, id) : nullptr;
}

std::int64_t StartExp(const Json::JsonObject& row) {
    const Json::JsonObject* growth = ObjectAt(row, "growthData");
    return growth != nullptr ? IntegerAt(*growth, "startExp").value_or(0) : 0;
}

std::int64_t RowNumber(const Json::JsonValue& row, std::string_view key) {
    const Json::JsonObject* object = row.As<Json::JsonObject>();
    return object != nullptr ? IntegerAt(*object, key).value_or(0) : 0;
}

}  // namespace

const Json::JsonArray& RowsOf(const Json::JsonArray* rows) {
    // The empty array is static because a reference to it is returned; callers can loop over a
    // missing list without a test of their own.
    static const Json::JsonArray none;
    return rows != nullptr ? *rows : none;
}

const Json::JsonObject* CharaCardMaster(const Fixtures& fixtures, std::string_view charaCardId) {
    return MasterIn(fixtures, "charaCards", charaCardId);
}

const Json::JsonObject* SceneCardMaster(const Fixtures& fixtures, std::string_view sceneCardId) {
    return MasterIn(fixtures, "sceneCards", sceneCardId);
}

std::string CharaCardNameMsgId(const Json::JsonObject* master) {
    const Json::JsonObject* card = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    const Json::JsonObject* name = card != nullptr ? ObjectAt(*card, "charaCardName") : nullptr;
    return name != nullptr ? TextAt(*name, "cardNameMsgId").value_or("") : "";
}

// Gives the first row at or above the wanted rank, or else the last one. With ranks 1, 2 and 3,
// asking for 0 finds rank 1 and asking for 5 finds rank 3. It is null only if the master has no
// rank objects.
const Json::JsonObject* RankRow(const Json::JsonObject& master, std::int64_t rank) {
    const Json::JsonArray* ranks = ArrayAt(master, "ranks");
    const Json::JsonObject* found = nullptr;
    for (const Json::JsonValue& row : RowsOf(ranks)) {
        if (const Json::JsonObject* object = row.As<Json::JsonObject>()) {
            found = object;
            if (IntegerAt(*object, "rank").value_or(0) >= rank) {
                break;
            }
        }
    }
    return found;
}

// Lifts each rank's `growthData` out of its row, as GrowthRows takes a flat list. Ranks without
// one are skipped.
Json::JsonArray RankGrowthRecords(const Json::JsonObject& master) {
    Json::JsonArray records;
    for (const Json::JsonValue& row : RowsOf(ArrayAt(master, "ranks"))) {
        const Json::JsonObject* object = row.As<Json::JsonObject>();
        if (const Json::JsonObject* growth =
                object != nullptr ? ObjectAt(*object, "growthData") : nullptr) {
            records.push_back(Object(*growth));
        }
    }
    return records;
}

SceneCardRank ReadSceneCardRank(const Json::JsonObject& master, std::int64_t rankExp) {
    SceneCardRank read;
    read.standing = StandingOf(GrowthRows(RankGrowthRecords(master)),
                               IntegerAt(master, "maxRank").value_or(1), rankExp);
    const Json::JsonObject* row = RankRow(master, read.standing.level);
    // The master's own limit counts only when it has no rank rows.
    read.limitUsePoint = row != nullptr ? IntegerAt(*row, "limitUsePoint").value_or(0)
                                        : IntegerAt(master, "limitUsePoint").value_or(0);
    return read;
}

CharaCardLevel ReadCharaCardLevel(const Json::JsonObject& master, const OwnedCharaCard& card) {
    CharaCardLevel read;
    const Json::JsonArray* levels = ArrayAt(master, "levels");
    const Json::JsonArray& rows = RowsOf(levels);
    read.max = rows.empty() ? 1 : RowNumber(rows.back(), "level");

    // The caps of the rank, each above the one before and at most the highest level.
    std::vector<std::pair<std::int64_t, std::int64_t>> caps;
    const Json::JsonObject* rank = RankRow(master, card.rank);
    const Json::JsonArray* capRows = rank != nullptr ? ArrayAt(*rank, "levelCaps") : nullptr;
    for (const Json::JsonValue& row : RowsOf(capRows)) {
        // With a highest level of 30, caps of 20, 20 and 40 become 20 and 30: the repeat is
        // dropped and the last is held at 30.
        const std::int64_t level = std::min(RowNumber(row, "limitLevel"), read.max);
        if (level > (caps.empty() ? 0 : caps.back().first)) {
            caps.emplace_back(level,
                              std::max<std::int64_t>(RowNumber(row, "unlockPriceCoinQty"), 0));
        }
    }
    // A rank without usable caps is limited by the highest level alone. This also keeps the list
    // from being empty, which the index below relies on.
    if (caps.empty()) {
        caps.emplace_back(read.max, 0);
    }
    // Each raise moves one cap further. With three caps, a stored count of 5 is held at index 2,
    // the last one.
    const auto raised = static_cast<std::size_t>(
        std::clamp<std::int64_t>(card.capRaises, 0, static_cast<std::int64_t>(caps.size()) - 1));
    read.limit = caps[raised].first;
    read.nextLimit = raised + 1 < caps.size() ? caps[raised + 1].first : read.limit;
    // The price stands with the cap it opens, so it is read from the next entry, not the current
    // one.
    read.price = raised + 1 < caps.size() ? caps[raised + 1].second : 0;

    // The highest row the experience reaches, held at the cap.
    std::size_t at = 0;
    // With starts of 0, 100 and 300 and a cap at level 2, 500 experience stops at the second row:
    // the level is 2 and `capExp` is 100.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json::JsonObject* row = rows[i].As<Json::JsonObject>();
        if (row == nullptr || RowNumber(rows[i], "level") > read.limit) {
            break;
        }
        read.capExp = StartExp(*row);
        if (StartExp(*row) <= card.exp) {
            at = i;
        }
    }
    const Json::JsonObject* row = rows.empty() ? nullptr : rows[at].As<Json::JsonObject>();
    read.level = row != nullptr ? IntegerAt(*row, "level").value_or(1) : 1;
    const Json::JsonObject* identity = ObjectAt(master, "card");
    // The score adds the card's base, the rank's bonus and the level's gain, so 1000, 200 and 50
    // give 1250.
    read.score = (identity != nullptr ? IntegerAt(*identity, "baseScore").value_or(0) : 0) +
                 (rank != nullptr ? IntegerAt(*rank, "baseScoreBonusValue").value_or(0) : 0) +
                 (row != nullptr ? IntegerAt(*row, "gainScore").value_or(0) : 0);
    // The highest level's gauge stands full; a lower cap's stays empty, the experience held
    // at the start of the capped level.
    const bool atMax = !rows.empty() && at + 1 >= rows.size();
    // Without level rows the level and the limit are both 1, so this holds and `rows[at + 1]` is
    // not read.
    const bool atCap = atMax || read.level >= read.limit;
    const Json::JsonObject* next = atCap ? nullptr : rows[at + 1].As<Json::JsonObject>();
    if (atMax) {
        read.percentageToNext = 100;
    } else if (row != nullptr && next != nullptr) {
        const std::int64_t from = StartExp(*row);
        const std::int64_t to = StartExp(*next);
        // From 100 to 300, an experience of 250 gives 150 * 100 / 200 = 75.
        read.percentageToNext = to > from ? (std::min(card.exp, to) - from) * 100 / (to - from) : 0;
    }
    return read;
}

}  // namespace localserver
