/*
 * Turns a stage map's fixture entries and the player's belongings into one record for each stage.
 * StageRecords works in passes: it first fills in clears and stars for the whole map, then judges
 * the open conditions, then decides which secret stages show. Opens compares a stage with its
 * siblings, so it needs the complete list with clears and stars already set. IsStageOpen builds
 * that same list to answer for a single stage, while IsMapCleared works on a list the caller
 * already has. Nothing here writes to the player.
 */
#include "tools/localserver/handlers/stage_opens.h"

#include <algorithm>
#include <charconv>

#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/stage_map_modes.h"

namespace localserver {
namespace {

// Reads the whole text as a decimal integer; an empty text, trailing characters or an overflow
// give -1. "12" gives 12 and "12a" gives -1. Callers test for a value of at least 0, so unreadable
// and negative figures are refused alike.
std::int64_t NumberOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// A missing table and a missing stage both read as 0, so a stage without a kept figure needs no
// special case.
std::int64_t Kept(const Player& player, const char* key, const std::string& stageId) {
    const Json::JsonObject* kept = ObjectAt(player.belongings, key);
    return kept != nullptr ? IntegerAt(*kept, stageId).value_or(0) : 0;
}

// The star challenges whose target the player's sum has reached.
std::int64_t Stars(const Json::JsonObject& stage, const Player& player,
                   const std::string& stageId) {
    const std::int64_t sum = Kept(player, "challengeSums", stageId);
    const Json::JsonArray* challenges = ArrayAt(stage, "challengeList");
    std::int64_t stars = 0;
    for (const Json::JsonValue& value : challenges ? *challenges : Json::JsonArray{}) {
        const Json::JsonObject* challenge = value.As<Json::JsonObject>();
        if (challenge != nullptr && TextAt(*challenge, "challengeType") == "star") {
            const std::int64_t target = NumberOf(TextAt(*challenge, "conditionData").value_or(""));
            // One sum is held against each target in turn. With a sum of 12000 and targets 5000,
            // 10000 and 20000 the stage has 2 stars. An unreadable target earns none, even though
            // the sum would exceed -1.
            stars += target >= 0 && sum >= target ? 1 : 0;
        }
    }
    return stars;
}

// The pointer leads into the caller's vector, so it holds only while that vector lives and is not
// resized.
const StageRecord* Find(const std::vector<StageRecord>& records, std::string_view stageId) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const StageRecord& r) { return r.stageId == stageId; });
    return found != records.end() ? &*found : nullptr;
}

// "stage,amount": the stage's kept figure must reach the amount. A parameter that does not
// read opens nothing.
bool FigureReached(const Player& player, const char* key, std::string_view parameter) {
    const std::size_t comma = parameter.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    // Everything after the first comma must be the number: "s1,5000" asks for 5000 from stage s1,
    // while "s1,5,000" leaves "5,000", which does not read and so opens nothing.
    const std::int64_t amount = NumberOf(parameter.substr(comma + 1));
    return amount >= 0 && Kept(player, key, std::string(parameter.substr(0, comma))) >= amount;
}

// Reads clears and stars of the sibling records, so both must be filled in for the whole list
// before the first call. It must not read isOpen, which is still being set while the caller loops.
bool Opens(const StageRecord& record, const std::vector<StageRecord>& records,
           const Player& player) {
    const std::string type = TextAt(*record.stage, "openType").value_or("open");
    const std::string parameter = TextAt(*record.stage, "openParameter").value_or("");
    if (type == "open" || type == "opened") {
        return true;
    }
    if (type == "stage_clear") {
        const StageRecord* other = Find(records, parameter);
        return other != nullptr && other->isCleared;
    }
    if (type == "three_star_get") {
        const StageRecord* other = Find(records, parameter);
        return other != nullptr && other->stars >= 3;
    }
    std::int64_t cleared = 0;
    std::int64_t counted = 0;
    std::int64_t stars = 0;
    // The tallies differ on purpose in what they take in: clears leave out this stage and the
    // secret and viewer ones, stars take in the whole map, this stage included.
    for (const StageRecord& other : records) {
        // A stage that waits for the map's clear cannot be part of it.
        if (&other != &record && CountsTowardsMapClear(*other.stage)) {
            ++counted;
            cleared += other.isCleared ? 1 : 0;
        }
        stars += other.stars;
    }
    if (type == "stagemap_clear") {
        // Without the counted test, a map with no other counting stage would satisfy 0 == 0 and
        // open the stage at once.
        return counted > 0 && cleared == counted;
    }
    if (type == "stage_clear_stagemap") {
        const std::int64_t needed = NumberOf(parameter);
        return needed >= 0 && cleared >= needed;
    }
    if (type == "star_get_stagemap") {
        const std::int64_t needed = NumberOf(parameter);
        return needed >= 0 && stars >= needed;
    }
    if (type == "stage_hiscore") {
        return FigureReached(player, "puzzleHighScores", parameter);
    }
    if (type == "stage_score_get_total") {
        return FigureReached(player, "puzzleTotalScores", parameter);
    }
    // An unknown condition keeps the stage closed rather than giving it away.
    return false;
}

}  // namespace

bool CountsTowardsMapClear(const Json::JsonObject& stage) {
    const std::string type = TextAt(stage, "stageType").value_or("normal");
    // A stage without a type is treated as "normal" and therefore counts.
    return type != "secret_normal" && type != "secret_scene" && type != "viewer";
}

std::vector<StageRecord> StageRecords(const Fixtures& fixtures, const Player& player,
                                      std::string_view stagemapId) {
    const Json::JsonArray* stages = ArrayAt(fixtures.puzzle, "stages");
    const Json::JsonObject* cleared = PuzzleStagesCleared(player);
    std::vector<StageRecord> records;
    if (stages == nullptr) {
        return records;
    }
    // The records point into the fixtures, never into a copy.
    for (const Json::JsonValue& value : *stages) {
        const Json::JsonObject* stage = value.As<Json::JsonObject>();
        // A stage entry with no map id compares unequal to any id and is skipped too.
        if (stage == nullptr || TextAt(*stage, "stagemapId") != stagemapId) {
            continue;
        }
        StageRecord record;
        record.stage = stage;
        record.stageId = TextAt(*stage, "stageId").value_or("");
        // Being listed is what makes a stage cleared; the value kept under its id is not looked
        // at.
        record.isCleared = cleared != nullptr && cleared->Find(record.stageId) != nullptr;
        record.stars = Stars(*stage, player, record.stageId);
        records.push_back(std::move(record));
    }
    // Opens read only clears, stars and kept figures, never another stage's open.
    const bool isLockedHardMap =
        IsHardStageMap(fixtures, stagemapId) && !ModesOf(fixtures, player, stagemapId).IsHardOpen();
    bool isAnyCleared = false;
    for (StageRecord& record : records) {
        // A cleared stage stays open even if its condition no longer holds, for example after a
        // fixture change. The hard map lock comes first and closes cleared stages as well.
        record.isOpen = !isLockedHardMap && (record.isCleared || Opens(record, records, player));
        isAnyCleared = isAnyCleared || (record.isCleared && CountsTowardsMapClear(*record.stage));
    }
    // This needs its own pass, because a clear late in the list must also reveal a secret stage
    // that stands earlier. Only the two secret types are touched; viewer stages keep the default
    // and show.
    for (StageRecord& record : records) {
        const std::string type = TextAt(*record.stage, "stageType").value_or("normal");
        if (type == "secret_normal" || type == "secret_scene") {
            record.isShown = record.isOpen || isAnyCleared;
        }
    }
    return records;
}

// Unlike the tally in Opens, no stage is left out for being the one asked about.
bool IsMapCleared(const std::vector<StageRecord>& records) {
    std::int64_t counted = 0;
    std::int64_t cleared = 0;
    for (const StageRecord& record : records) {
        if (CountsTowardsMapClear(*record.stage)) {
            ++counted;
            cleared += record.isCleared ? 1 : 0;
        }
    }
    return counted > 0 && cleared == counted;
}

bool IsStageOpen(const Fixtures& fixtures, const Player& player, std::string_view stagemapId,
                 std::string_view stageId) {
    // The whole map is evaluated for one stage, since its condition may rest on the clears or
    // stars of others.
    const std::vector<StageRecord> records = StageRecords(fixtures, player, stagemapId);
    const StageRecord* record = Find(records, stageId);
    return record != nullptr && record->isOpen;
}

}  // namespace localserver
