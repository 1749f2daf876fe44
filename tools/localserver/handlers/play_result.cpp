/*
 * Checks a reported puzzle finish against the open play it belongs to. StartPlayClock and
 * AddPlaySeconds write the play's clock into its JSON, and PlayedSeconds later turns that clock
 * into a number of seconds. CheckPuzzleResult derives a ceiling for the reported figures from
 * those seconds, the erasures and the bounds, and stops at the first figure that breaks one. The
 * order matters: erasures are held against the time first, because the score, coin and combo
 * ceilings are then built on them. Sums and products saturate, so a huge reported number cannot
 * wrap round and slip under a ceiling.
 */
#include "tools/localserver/handlers/play_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "tools/localserver/handlers/saturating.h"

namespace localserver {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// How much the bound counts over `seconds` at `perSecond`, rounded down.
std::int64_t OverSeconds(double seconds, std::int64_t perSecond) {
    const double count = std::floor(seconds * static_cast<double>(perSecond));
    // As a double, kMax rounds up to 2^63, so >= catches every count that would not fit; casting
    // such a double would be undefined behaviour. For example, 2.5 seconds at 3 a second give 7.
    return count >= static_cast<double>(kMax) ? kMax : static_cast<std::int64_t>(count);
}

// A missing or negative bound reads as 0. For ceilings such as coinMax this allows nothing, while
// the two SecondsMin bounds then set no limit (see timesIn).
std::int64_t BoundAt(const Json::JsonObject& bounds, std::string_view key) {
    return std::max<std::int64_t>(IntegerAt(bounds, key).value_or(0), 0);
}

// One SizeData list: the erased size (size × qty summed) and the erasures (qty summed).
struct Sizes {
    std::int64_t size = 0;
    std::int64_t count = 0;
};

// None when an entry is no pair of a positive size and a quantity of at least 0.
std::optional<Sizes> ReadSizes(const Json::JsonValue* list) {
    // An absent or null list counts as nothing erased, unlike a value of another type, which is
    // refused below.
    if (list == nullptr || list->IsNull()) {
        return Sizes{};
    }
    const Json::JsonArray* entries = list->As<Json::JsonArray>();
    if (entries == nullptr) {
        return std::nullopt;
    }
    Sizes sizes;
    for (const Json::JsonValue& entry : *entries) {
        const Json::JsonObject* sizeData = entry.As<Json::JsonObject>();
        const auto size = sizeData != nullptr ? IntegerAt(*sizeData, "size") : std::nullopt;
        const auto qty = sizeData != nullptr ? IntegerAt(*sizeData, "qty") : std::nullopt;
        // One bad entry discards the whole list. A quantity of 0 is accepted and adds nothing.
        if (!size || !qty || *size < 1 || *qty < 0) {
            return std::nullopt;
        }
        // Entries of size 3 × 2 and size 5 × 1 give a size of 11 and a count of 3.
        sizes.size = SaturatingAdd(sizes.size, SaturatingMultiply(*size, *qty));
        sizes.count = SaturatingAdd(sizes.count, *qty);
    }
    return sizes;
}

// A null list holds nothing, so a play without `charaIds` accepts no reported character.
bool Holds(const Json::JsonArray* ids, const std::string& id) {
    return ids != nullptr &&
           std::any_of(ids->begin(), ids->end(), [&id](const Json::JsonValue& value) {
               const std::string* text = value.As<std::string>();
               return text != nullptr && *text == id;
           });
}

// The characters' lists: each character the play's and once, its score not negative.
std::optional<std::string> ReadCharacters(const Json::JsonObject& body,
                                          const Json::JsonObject& play, Sizes& erased,
                                          std::int64_t& characterScores) {
    const Json::JsonValue* list = body.Find("fuboList");
    // A returned text is the refusal, and nullopt means passed. Without a list `erased` stays
    // zero, which later leaves room only for a score and coins of 0.
    if (list == nullptr || list->IsNull()) {
        return std::nullopt;
    }
    const Json::JsonArray* fubos = list->As<Json::JsonArray>();
    if (fubos == nullptr) {
        return "fuboList is no list";
    }
    const Json::JsonArray* characters = ArrayAt(play, "charaIds");
    std::set<std::string> seen;
    for (const Json::JsonValue& value : *fubos) {
        const Json::JsonObject* fubo = value.As<Json::JsonObject>();
        const auto id = fubo != nullptr ? TextAt(*fubo, "fuboId") : std::nullopt;
        if (!id || !Holds(characters, *id)) {
            return "a character outside the play";
        }
        if (!seen.insert(*id).second) {
            return "a character twice";
        }
        const std::int64_t score = IntegerAt(*fubo, "score").value_or(0);
        // Checked for each character, since a negative score would otherwise hide another's excess
        // in the sum.
        if (score < 0) {
            return "a negative character score";
        }
        const auto sizes = ReadSizes(fubo->Find("eraseList"));
        if (!sizes) {
            return "a broken erase list";
        }
        // Totals run over all characters. A refusal further down the list leaves them half filled,
        // and the caller then drops them.
        erased.size = SaturatingAdd(erased.size, sizes->size);
        erased.count = SaturatingAdd(erased.count, sizes->count);
        characterScores = SaturatingAdd(characterScores, score);
    }
    return std::nullopt;
}

// The chests: each the play's, once, and out by the time played.
std::optional<std::string> CheckChests(const Json::JsonObject& body, const Json::JsonObject& play,
                                       double seconds) {
    const Json::JsonValue* list = body.Find("chestList");
    if (list == nullptr || list->IsNull()) {
        return std::nullopt;
    }
    const Json::JsonArray* reported = list->As<Json::JsonArray>();
    if (reported == nullptr) {
        return "chestList is no list";
    }
    const Json::JsonObject* chests = ObjectAt(play, "chests");
    std::set<std::string> seen;
    for (const Json::JsonValue& value : *reported) {
        const std::string* id = value.As<std::string>();
        const auto second =
            id != nullptr && chests != nullptr ? IntegerAt(*chests, *id) : std::nullopt;
        // A non-text id, a play without `chests` and an id without a whole second there all end
        // here.
        if (!second) {
            return "a chest outside the play";
        }
        if (!seen.insert(*id).second) {
            return "a chest twice";
        }
        // A chest due at second 40 is refused after 39.5 seconds and accepted at exactly 40.
        if (static_cast<double>(*second) > seconds) {
            return "a chest before it came out";
        }
    }
    return std::nullopt;
}

}  // namespace

// The erased size is rounded down before it is multiplied: 2.5 seconds at 3 a second and 100
// points each give 7 × 100 = 700. Negative rates count as 0.
std::int64_t MostScoreIn(double seconds, std::int64_t erasedPerSecond, std::int64_t scorePerSize) {
    return SaturatingMultiply(OverSeconds(seconds, std::max<std::int64_t>(erasedPerSecond, 0)),
                              std::max<std::int64_t>(scorePerSize, 0));
}

void StartPlayClock(Json::JsonObject& play, std::int64_t now, std::int64_t seconds) {
    // `now` is in milliseconds, as SecondsSinceStart divides the difference by 1000, while
    // `seconds` is in whole seconds.
    Put(play, "startedAt", Integer(now));
    Put(play, "seconds", Integer(std::max<std::int64_t>(seconds, 0)));
}

// Lengthens the allowed time without touching `startedAt`. A negative addition counts as 0, so it
// cannot shorten the play.
void AddPlaySeconds(Json::JsonObject& play, std::int64_t seconds) {
    Put(play, "seconds",
        Integer(SaturatingAdd(IntegerAt(play, "seconds").value_or(0),
                              std::max<std::int64_t>(seconds, 0))));
}

double SecondsSinceStart(const Json::JsonObject& play, std::int64_t now) {
    const auto startedAt = IntegerAt(play, "startedAt");
    // A `now` earlier than the start gives 0 rather than a negative time.
    return startedAt ? std::max(static_cast<double>(now - *startedAt) / 1000.0, 0.0) : 0.0;
}

double PlayedSeconds(const Json::JsonObject& play, std::int64_t now,
                     const Json::JsonObject& bounds) {
    const double elapsed = SecondsSinceStart(play, now);
    const double longest = static_cast<double>(
        SaturatingAdd(std::max<std::int64_t>(IntegerAt(play, "seconds").value_or(0), 0),
                      BoundAt(bounds, "playSecondsExtra")));
    // With 60 play seconds and 30 extra, a finish 200 seconds after the start counts as 90, so
    // waiting longer does not raise the ceilings.
    return std::min(elapsed, longest);
}

CheckedResult CheckPuzzleResult(const Json::JsonObject& body, const Json::JsonObject& play,
                                const Json::JsonObject& bounds, std::int64_t now) {
    // A refusal carries zeroed figures, so callers must look at `refusal` before using `result`.
    const auto refuse = [](std::string why) { return CheckedResult{std::move(why), {}}; };
    Sizes erased;
    std::int64_t characterScores = 0;
    if (auto refusal = ReadCharacters(body, play, erased, characterScores)) {
        return refuse(std::move(*refusal));
    }
    const auto chains = ReadSizes(body.Find("chainList"));
    if (!chains) {
        return refuse("a broken chain list");
    }
    const double seconds = PlayedSeconds(play, now, bounds);
    if (auto refusal = CheckChests(body, play, seconds)) {
        return refuse(std::move(*refusal));
    }

    const std::int64_t erasable = OverSeconds(seconds, BoundAt(bounds, "erasedPerSecondMax"));
    // Erasures and chains are each held against the limit on their own, not as a sum.
    if (erased.size > erasable || chains->size > erasable) {
        return refuse("more erased than the time played allows");
    }
    PlayResult result;
    result.erased = erased.size;
    result.score = IntegerAt(body, "score").value_or(0);
    result.coin = IntegerAt(body, "coin").value_or(0);
    result.combo = IntegerAt(body, "combo").value_or(0);
    result.fever = IntegerAt(body, "fever").value_or(0);
    const std::int64_t bossPoint = IntegerAt(body, "bossPoint").value_or(0);
    // A block's score at most, raised by what the play's props add to it.
    const std::int64_t scoreRate =
        std::max<std::int64_t>(IntegerAt(play, "scoreRate").value_or(1000), 1000);
    // `scoreRate` is in thousandths and never below 1000, so props can raise a block's score but
    // not lower it.
    const std::int64_t perSize = SaturatingMultiply(BoundAt(bounds, "blockScoreMax"), scoreRate);
    // Rounds the score per size up without adding to a possibly saturated product. A block maximum
    // of 7 at rate 1150 gives 8050, so 9 per size, and 10 erased sizes allow 90.
    const std::int64_t scoreBound =
        SaturatingMultiply(erased.size, perSize / 1000 + (perSize % 1000 > 0 ? 1 : 0));
    if (result.score < 0 || result.score > scoreBound) {
        return refuse("a score above what the erasures give");
    }
    if (characterScores > result.score) {
        return refuse("characters' scores above the score");
    }
    // Boss points share the score's ceiling but are only checked; PlayResult does not carry them.
    if (bossPoint < 0 || bossPoint > scoreBound) {
        return refuse("boss points above what the erasures give");
    }
    const std::int64_t coinBound =
        std::min(SaturatingMultiply(erased.size, BoundAt(bounds, "coinPerSizeMax")),
                 BoundAt(bounds, "coinMax"));
    // With 300 sizes at 2 coins each and a `coinMax` of 500, the ceiling is 500, not 600.
    if (result.coin < 0 || result.coin > coinBound) {
        return refuse("coins above what the erasures give");
    }
    // Every combo step is an erasure or a chain of the play, or one its props start with.
    const std::int64_t comboBound = std::min(
        SaturatingAdd(SaturatingAdd(erased.count, chains->count),
                      std::max<std::int64_t>(IntegerAt(play, "startCombo").value_or(0), 0)),
        BoundAt(bounds, "comboMax"));
    if (result.combo < 0 || result.combo > comboBound) {
        return refuse("a combo above the erasures or the cap");
    }
    // A fever and a skill each take their time: their counts are bound by the time played.
    const auto timesIn = [seconds](std::int64_t secondsEach) {
        // One use may come at once and one more after each full span: 25 seconds at 10 each allow
        // 1 + 2 = 3. A span below 1 sets no limit and also avoids dividing by zero.
        return secondsEach < 1 ? kMax : SaturatingAdd(1, OverSeconds(seconds / secondsEach, 1));
    };
    if (result.fever < 0 || result.fever > timesIn(BoundAt(bounds, "feverSecondsMin"))) {
        return refuse("more fevers than the time played holds");
    }
    const std::int64_t skillBound = timesIn(BoundAt(bounds, "skillSecondsMin"));
    // Each kind of skill has the whole ceiling to itself, so with a ceiling of 3 the summed
    // `skills` can reach 12.
    for (const char* key : {"skill", "supportSkill", "sceneCardSkill1", "sceneCardSkill2"}) {
        const std::int64_t uses = IntegerAt(body, key).value_or(0);
        if (uses < 0 || uses > skillBound) {
            return refuse(std::string("more uses of ") + key + " than the time played holds");
        }
        result.skills = SaturatingAdd(result.skills, uses);
    }
    return CheckedResult{std::nullopt, result};
}

}  // namespace localserver
