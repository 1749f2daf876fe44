/*
 * Turns a fixture ranking's dates and the clock into numbered periods, and a period's kept scores
 * into a ranked list. A time becomes a period number, PeriodAt turns the number into an id with
 * clipped bounds, and PeriodIndex reads the number back out of an id. That id is the key that ties
 * the two ends together: KeepRankedFinish stores scores under it and Standings reads them back by
 * it. Rankings are handed around as pointers into the fixtures, so they hold only as long as the
 * fixture rows stay in place.
 */
#include "tools/localserver/handlers/ranking_standing.h"

#include <algorithm>
#include <charconv>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/ranking_scores.h"

namespace localserver {
namespace {

constexpr std::int64_t kDayMilliseconds = 24 * 60 * 60 * 1000;

// The floor of one day keeps a zero or negative `periodDays` from giving a length that
// PeriodIndexAt could not divide by.
std::int64_t PeriodLength(const Json::JsonObject& ranking) {
    return std::max<std::int64_t>(IntegerAt(ranking, "periodDays").value_or(7), 1) *
           kDayMilliseconds;
}

// A ranking's `startDt` or `endDt`; none when absent or unreadable.
std::optional<std::int64_t> RankingDateAt(const Json::JsonObject& ranking, std::string_view key) {
    const std::optional<std::string> text = TextAt(ranking, key);
    const auto time = text ? Zavel::Common::Utility::DateTime::Parse(*text) : std::nullopt;
    return time ? std::optional<std::int64_t>(time->UnixMilliseconds()) : std::nullopt;
}

// Rounds down rather than towards zero, so that times before the epoch get periods of full length
// too. With a length of 10, times 0 to 9 give 0, -1 and -10 both give -1, and -11 gives -2.
std::int64_t PeriodIndexAt(const Json::JsonObject& ranking, std::int64_t time) {
    const std::int64_t length = PeriodLength(ranking);
    return time >= 0 ? time / length : (time + 1) / length - 1;
}

}  // namespace

Json::JsonValue PeriodTimeText(std::int64_t ms) {
    return Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(ms).ToIsoString());
}

// Ids are compared as strings: an entry of another type matches nothing, and a ranking without
// `stageIds` counts no stage.
bool CountsStage(const Json::JsonObject& ranking, const std::string& stageId) {
    const Json::JsonArray* stages = ArrayAt(ranking, "stageIds");
    return stages != nullptr &&
           std::any_of(stages->begin(), stages->end(), [&](const Json::JsonValue& value) {
               const std::string* id = value.As<std::string>();
               return id != nullptr && *id == stageId;
           });
}

// Gives a period for whatever time it is handed, even outside the ranking's dates, so callers that
// need a live one test IsRunning as well.
RankingPeriod PeriodOf(const Json::JsonObject& ranking, std::int64_t now) {
    return PeriodAt(ranking, PeriodIndexAt(ranking, now));
}

// With id "r", 7-day periods and index 2, the period is "r_2" from day 14 up to day 21. A
// `startDt` on day 16 moves only its start; the id and the numbering stay the same.
RankingPeriod PeriodAt(const Json::JsonObject& ranking, std::int64_t index) {
    const std::int64_t length = PeriodLength(ranking);
    RankingPeriod period{TextAt(ranking, "rankingId").value_or("") + "_" + std::to_string(index),
                         index * length, (index + 1) * length};
    if (const auto start = RankingDateAt(ranking, "startDt")) {
        period.start = std::max(period.start, *start);
    }
    // For a period wholly outside the dates this clipping leaves `limit` at or below `start`,
    // which is how LastClosedPeriod recognises one.
    if (const auto end = RankingDateAt(ranking, "endDt")) {
        period.limit = std::min(period.limit, *end);
    }
    return period;
}

// The start belongs to the run and the end does not, the same half-open reading as a period's
// `start` and `limit`.
bool IsRunning(const Json::JsonObject& ranking, std::int64_t now) {
    const auto start = RankingDateAt(ranking, "startDt");
    const auto end = RankingDateAt(ranking, "endDt");
    return (!start || *start <= now) && (!end || now < *end);
}

std::optional<RankingPeriod> LastClosedPeriod(const Json::JsonObject& ranking, std::int64_t now) {
    const auto start = RankingDateAt(ranking, "startDt");
    const auto end = RankingDateAt(ranking, "endDt");
    if (start && now <= *start) {
        return std::nullopt;
    }
    // After its end the ranking's last period is the one its end cut short.
    const std::int64_t index =
        end && *end <= now ? PeriodIndexAt(ranking, *end - 1) : PeriodIndexAt(ranking, now) - 1;
    // The end is exclusive, so the last period is the one holding the millisecond before it: with
    // 7-day periods and an end on day 21, that is period 2 (days 14 to 21), not 3. While the
    // ranking runs, day 17 lies in period 2 and gives 1.
    RankingPeriod period = PeriodAt(ranking, index);
    // A ranking begun on day 16 and asked on day 18 gets period 1, whose start is moved to 16 past
    // its limit of 14.
    if (period.limit <= period.start) {
        return std::nullopt;  // wholly before the start
    }
    return period;
}

std::optional<std::int64_t> PeriodIndex(const Json::JsonObject& ranking,
                                        std::string_view periodId) {
    const std::string prefix = TextAt(ranking, "rankingId").value_or("") + "_";
    if (!periodId.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = periodId.substr(prefix.size());
    std::int64_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the whole rest of the id. For ranking "a", the id "a_1_2" leaves "1_2",
    // where reading stops at the underscore, so an id of ranking "a_1" is not mistaken for one of
    // "a". A number too large for 64 bits is refused through `error`.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return index;
}

const Json::JsonObject* NormalRanking(const Call& call, std::string_view rankingId) {
    for (const Json::JsonObject* ranking : NormalRankings(call)) {
        if (TextAt(*ranking, "rankingId").value_or("") == rankingId) {
            return ranking;
        }
    }
    return nullptr;
}

namespace {

std::vector<const Json::JsonObject*> RankingsOfType(const Call& call, std::string_view type) {
    std::vector<const Json::JsonObject*> found;
    // The rows point into the fixtures themselves, never into a copy.
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.fixtures.puzzle, "rankings"))) {
        const Json::JsonObject* ranking = value.As<Json::JsonObject>();
        // A row without `rankingType` counts as a normal ranking.
        if (ranking != nullptr && TextAt(*ranking, "rankingType").value_or("Normal") == type) {
            found.push_back(ranking);
        }
    }
    return found;
}

}  // namespace

std::vector<const Json::JsonObject*> NormalRankings(const Call& call) {
    return RankingsOfType(call, "Normal");
}

std::vector<const Json::JsonObject*> EventRankings(const Call& call) {
    return RankingsOfType(call, "Event");
}

// On null the call has already been failed, so a handler only has to return.
const Json::JsonObject* RequestedRanking(Call& call) {
    const std::string groupId = TextAt(call.body, "rankingCharaGroupId").value_or("");
    const std::string periodId = TextAt(call.body, "rankingPeriodId").value_or("");
    // A period id names its ranking: another ranking's periods are not read through it. An
    // event ranking has no character group, so its period id alone names it.
    if (groupId.empty()) {
        for (const Json::JsonObject* ranking : EventRankings(call)) {
            // Tests whether a number was read, not its value, so period 0 is found too.
            if (PeriodIndex(*ranking, periodId)) {
                return ranking;
            }
        }
    } else if (periodId.starts_with(groupId + "_")) {
        if (const Json::JsonObject* ranking = NormalRanking(call, groupId)) {
            return ranking;
        }
    }
    call.Fail("badRequest");
    return nullptr;
}

void KeepRankedFinish(Call& call, const std::string& stageId, std::int64_t score,
                      const Json::JsonObject& play) {
    RankingScores scores(call.players.Storage());
    const std::string playText = ToJsonText(Object(play));
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.fixtures.puzzle, "rankings"))) {
        const Json::JsonObject* ranking = value.As<Json::JsonObject>();
        // The running test has to come with PeriodOf, which would otherwise name a period for a
        // ranking that is over or has yet to start.
        if (ranking != nullptr && CountsStage(*ranking, stageId) && IsRunning(*ranking, call.now)) {
            scores.Keep(TextAt(*ranking, "rankingId").value_or(""), PeriodOf(*ranking, call.now).id,
                        call.player->userNo, score, playText);
        }
    }
}

std::vector<Standing> Standings(Call& call, const Json::JsonObject& ranking,
                                const std::string& periodId) {
    std::vector<Standing> all;
    const Json::JsonArray* rivals = ArrayAt(ranking, "rivalScores");
    for (const Json::JsonValue& value : ItemsOf(rivals)) {
        if (const std::int64_t* rival = value.As<std::int64_t>()) {
            // The rank stays 0 until the list is sorted and numbered below.
            all.push_back({0, *rival, 0});
        }
    }
    RankingScores scores(call.players.Storage());
    for (const RankedScore& entry :
         scores.Standings(TextAt(ranking, "rankingId").value_or(""), periodId)) {
        all.push_back({entry.userNo, entry.score, 0});
    }
    // Rivals were added first and the sort is stable, so on equal scores they are listed ahead of
    // players.
    std::stable_sort(all.begin(), all.end(),
                     [](const Standing& a, const Standing& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A tie copies the rank of the entry above, and the next lower score takes its position:
        // 900, 700, 700, 500 rank 1, 2, 2, 4.
        all[i].rank = i > 0 && all[i].score == all[i - 1].score ? all[i - 1].rank
                                                                : static_cast<std::int64_t>(i) + 1;
    }
    return all;
}

}  // namespace localserver
