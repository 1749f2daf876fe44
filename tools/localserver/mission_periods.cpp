/*
 * Records what a player did in the current day and week, and answers how far a mission has come
 * and whether its reward was taken. Each category has a block marked with its period's number.
 * Writers go through ChangeBlock, which copies the current block or begins an empty one, applies
 * the change and puts it back. Readers go through CurrentBlock, which gives null once the number
 * no longer matches, so nothing has to be cleared when a period turns.
 */
#include "tools/localserver/mission_periods.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr const char* kPeriodsKey = "missionPeriods";
// Server days count from a Thursday (1970-01-01); weeks start on Monday.
constexpr std::int64_t kDaysFromMonday = 3;
constexpr std::int64_t kWeekDays = 7;
constexpr std::array<std::string_view, 2> kPeriodic = {"Daily", "Weekly"};

std::int64_t WeekOfServerDay(std::int64_t day) {
    const std::int64_t fromMonday = day + kDaysFromMonday;
    // Division rounds toward zero, so days before the first Monday counted need one less. Day 4, a
    // Monday, gives 7 / 7 = 1; day -4, a Sunday, gives -1 / 7 = 0 with a remainder of -1, and so
    // week -1.
    return fromMonday / kWeekDays - (fromMonday % kWeekDays < 0 ? 1 : 0);
}

// The period's number, and the server day it starts on.
std::int64_t PeriodOf(std::string_view category, std::int64_t now) {
    // Every category but "Weekly" is numbered by days, so a lasting one has to be kept out before,
    // as PeriodEnd does with IsPeriodic.
    const std::int64_t day = ServerDay(now);
    return category == "Weekly" ? WeekOfServerDay(day) : day;
}

std::int64_t FirstDayOf(std::string_view category, std::int64_t period) {
    // The reverse of WeekOfServerDay: week 1 starts on day 1 * 7 - 3 = 4.
    return category == "Weekly" ? period * kWeekDays - kDaysFromMonday : period;
}

// The category's block when it belongs to the current period.
const Json::JsonObject* CurrentBlock(const Player& player, std::string_view category,
                                     std::int64_t now) {
    const Json::JsonObject* periods = ObjectAt(player.belongings, kPeriodsKey);
    const Json::JsonObject* block = periods ? ObjectAt(*periods, category) : nullptr;
    // A block without a number equals no period and counts as old. The pointer leads into the
    // player's belongings, so it must not be kept across a change to them.
    return block && IntegerAt(*block, "period") == PeriodOf(category, now) ? block : nullptr;
}

// Changes the category's block of the current period, started afresh after a turn.
template <class Change>
void ChangeBlock(Player& player, std::string_view category, std::int64_t now, Change&& change) {
    Json::JsonObject block;
    if (const Json::JsonObject* current = CurrentBlock(player, category, now)) {
        block = *current;
    } else {
        // The new block holds nothing but its number, so putting it back drops the counts, scores
        // and received rewards of the earlier period.
        Put(block, "period", Integer(PeriodOf(category, now)));
    }
    change(block);
    // The whole set is copied and one block replaced, which leaves the other category's block as
    // it was.
    Json::JsonObject periods = ObjectAt(player.belongings, kPeriodsKey)
                                   ? *ObjectAt(player.belongings, kPeriodsKey)
                                   : Json::JsonObject{};
    Put(periods, category, Object(std::move(block)));
    Put(player.belongings, kPeriodsKey, Object(std::move(periods)));
}

template <class Change>
void ChangeEachBlock(Player& player, std::int64_t now, Change&& change) {
    for (const std::string_view category : kPeriodic) {
        // Handed on without forwarding, because the same change runs once per category.
        ChangeBlock(player, category, now, change);
    }
}

Json::JsonObject ObjectOr(const Json::JsonObject& block, std::string_view key) {
    const Json::JsonObject* held = ObjectAt(block, key);
    return held ? *held : Json::JsonObject{};
}

}  // namespace

bool IsPeriodic(std::string_view category) {
    return std::find(kPeriodic.begin(), kPeriodic.end(), category) != kPeriodic.end();
}

std::optional<std::int64_t> PeriodEnd(std::string_view category, std::int64_t now) {
    if (!IsPeriodic(category)) {
        return std::nullopt;
    }
    // A period ends where the next one starts. On day 5, in week 1, the weekly end is the start of
    // day 2 * 7 - 3 = 11.
    return ServerDayStart(FirstDayOf(category, PeriodOf(category, now) + 1));
}

void CountForPeriods(Player& player, std::string_view kind, std::int64_t now) {
    ChangeEachBlock(player, now, [kind](Json::JsonObject& block) {
        Json::JsonObject counts = ObjectOr(block, "counts");
        // A kind not yet counted starts from 0. One event adds to the daily and the weekly block
        // alike.
        Put(counts, kind, Integer(IntegerAt(counts, kind).value_or(0) + 1));
        Put(block, "counts", Object(std::move(counts)));
    });
}

void RecordPlayForPeriods(Player& player, const std::string& stageId, std::int64_t score,
                          bool isClear, std::int64_t now) {
    ChangeEachBlock(player, now, [&](Json::JsonObject& block) {
        Json::JsonObject best = ObjectOr(block, "highScores");
        // A stage without an entry reads as 0, so a score of 0 is not stored and PeriodProgress
        // still answers 0 for it.
        if (score > IntegerAt(best, stageId).value_or(0)) {
            Put(best, stageId, Integer(score));
            Put(block, "highScores", Object(std::move(best)));
        }
        if (isClear) {
            Json::JsonObject cleared = ObjectOr(block, "stagesCleared");
            // The stage is the key, so clearing it again replaces the entry and PeriodProgress can
            // take the number of members as the number of different stages.
            Put(cleared, stageId, Flag(true));
            Put(block, "stagesCleared", Object(std::move(cleared)));
        }
    });
}

std::int64_t PeriodProgress(const Player& player, std::string_view category,
                            const Json::JsonObject& mission, std::int64_t now) {
    const Json::JsonObject* block = CurrentBlock(player, category, now);
    if (block == nullptr) {
        return 0;
    }
    const std::string kind = TextAt(mission, "kind").value_or("");
    // The kinds "highScore" and "stagesCleared" have records of their own; any other kind is
    // looked up by name among the counts, and one never counted gives 0.
    if (kind == "highScore") {
        const Json::JsonObject* best = ObjectAt(*block, "highScores");
        return best ? IntegerAt(*best, TextAt(mission, "stageId").value_or("")).value_or(0) : 0;
    }
    if (kind == "stagesCleared") {
        const Json::JsonObject* cleared = ObjectAt(*block, "stagesCleared");
        return cleared ? static_cast<std::int64_t>(cleared->members.size()) : 0;
    }
    const Json::JsonObject* counts = ObjectAt(*block, "counts");
    return counts ? IntegerAt(*counts, kind).value_or(0) : 0;
}

bool ReceivedInPeriod(const Player& player, std::string_view category, std::int64_t missionId,
                      std::int64_t now) {
    const Json::JsonObject* block = CurrentBlock(player, category, now);
    if (block == nullptr) {
        return false;
    }
    const std::vector<std::int64_t> received = WordsAt(*block, "received");
    return std::find(received.begin(), received.end(), missionId) != received.end();
}

void MarkReceivedInPeriod(Player& player, std::string_view category, std::int64_t missionId,
                          std::int64_t now) {
    ChangeBlock(player, category, now, [missionId](Json::JsonObject& block) {
        std::vector<std::int64_t> received = WordsAt(block, "received");
        // An id marked twice is listed twice, which does not change what ReceivedInPeriod answers.
        received.push_back(missionId);
        Put(block, "received", Words(received));
    });
}

}  // namespace localserver
