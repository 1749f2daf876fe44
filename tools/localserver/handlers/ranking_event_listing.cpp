/*
 * Builds the event part of the ranking listing for one player. EventRankingListing keeps the event
 * rankings that run at call.now and makes one row for each, joining the player's standing with two
 * sets of character ids. OwnedCharas and DrawableCharas fill those sets by mapping card ids to
 * characters through CharaOfCard, so ownership and gacha content are compared by character and not
 * by card. The event's name and times come from the first running ranking, while each row carries
 * its own period id.
 */
#include "tools/localserver/handlers/ranking_event_listing.h"

#include <algorithm>
#include <set>
#include <string>

#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/gacha_lineup.h"
#include "tools/localserver/handlers/ranking_standing.h"

namespace localserver {
namespace {

// Walks charaCards, the card's entry, its "card" object and then charaId. A missing link at any
// step gives an empty string instead of a failure.
std::string CharaOfCard(const Fixtures& fixtures, const std::string& cardId) {
    const Json::JsonObject* masters = ObjectAt(fixtures.cards, "charaCards");
    const Json::JsonObject* master = masters != nullptr ? ObjectAt(*masters, cardId) : nullptr;
    const Json::JsonObject* identity = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    return identity != nullptr ? TextAt(*identity, "charaId").value_or("") : "";
}

// The characters a character gacha on sale now can draw.
std::set<std::string> DrawableCharas(const Call& call) {
    std::set<std::string> drawable;
    for (const LineupGacha& gacha : ReadLineup(call.fixtures)) {
        // A gacha of another type, or one outside its sale time, adds nothing, so
        // isIncludedInGacha follows the lineup at call.now.
        if (gacha.type != "character" || !gacha.OnSale(call.now)) {
            continue;
        }
        for (const RarityRow& rarity : gacha.rarities) {
            for (const std::string& cardId : rarity.cards) {
                drawable.insert(CharaOfCard(call.fixtures, cardId));
            }
        }
    }
    return drawable;
}

}  // namespace

std::set<std::string> OwnedCharas(const Call& call) {
    std::set<std::string> owned;
    // The store is keyed by card id. Several cards of one character collapse into a single entry
    // of the set.
    for (const auto& [cardId, card] : ReadCardStore(*call.player, call.fixtures).charaCards) {
        owned.insert(CharaOfCard(call.fixtures, cardId));
    }
    return owned;
}

std::optional<Json::JsonObject> EventRankingListing(Call& call) {
    // Before its start and after its end the event is not shown.
    std::vector<const Json::JsonObject*> rankings = EventRankings(call);
    // Filtering comes before anything else is read, so front() further down is the first ranking
    // that is running now, not merely the first one listed.
    std::erase_if(rankings,
                  [&](const Json::JsonObject* ranking) { return !IsRunning(*ranking, call.now); });
    // This return also guards the later calls to front(), which need at least one ranking.
    if (rankings.empty()) {
        return std::nullopt;
    }
    // Both sets are the same for every row, so they are built once, ahead of the loop.
    const std::set<std::string> owned = OwnedCharas(call);
    const std::set<std::string> drawable = DrawableCharas(call);
    Json::JsonArray rows;
    for (const Json::JsonObject* ranking : rankings) {
        const RankingPeriod period = PeriodOf(*ranking, call.now);
        const std::string charaId = TextAt(*ranking, "charaId").value_or("");
        Json::JsonObject row;
        Put(row, "rankingPeriodId", Text(period.id));
        Put(row, "rankingNameMsgId", Text(TextAt(*ranking, "nameMsgId").value_or("")));
        Put(row, "charaNameMsgId", Text(TextAt(*ranking, "charaNameMsgId").value_or("")));
        Put(row, "charaId", Text(charaId));
        Put(row, "fuboIconId", Text(TextAt(*ranking, "fuboIconId").value_or("")));
        // Only a player with a score this period stands in the event's ranking.
        const std::vector<Standing> standings = Standings(call, *ranking, period.id);
        const auto self = std::find_if(standings.begin(), standings.end(), [&](const Standing& s) {
            return s.userNo == call.player->userNo;
        });
        // Without a standing the row has no rankData key at all. This differs from the normal rows
        // of "ranking/listAll", which carry a score and rank of 0.
        if (self != standings.end()) {
            Json::JsonObject rankData;
            Put(rankData, "score", Integer(self->score));
            Put(rankData, "rank", Integer(self->rank));
            Put(row, "rankData", Object(std::move(rankData)));
        }
        Put(row, "isIncludedInGacha", Flag(drawable.contains(charaId)));
        Put(row, "isPossess", Flag(owned.contains(charaId)));
        rows.push_back(Object(std::move(row)));
    }
    // The rankings of an event share one heading, so its name and times are read from a single
    // ranking.
    const RankingPeriod shown = PeriodOf(*rankings.front(), call.now);
    Json::JsonObject event;
    Put(event, "rankingNameMsgId", Text(TextAt(*rankings.front(), "eventNameMsgId").value_or("")));
    Put(event, "startTime", PeriodTimeText(shown.start));
    Put(event, "limitTime", PeriodTimeText(shown.limit));
    Put(event, "eventCharaDataList", Json::JsonValue(std::move(rows)));
    return event;
}

}  // namespace localserver
