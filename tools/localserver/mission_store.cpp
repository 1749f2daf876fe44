/*
 * Answers mission queries and pays rewards by joining the fixture's mission definitions, which are
 * left unchanged, with the counters and received ids in the player's belongings. Completion is not
 * stored: it is derived on demand by dropping the missions already received and comparing the
 * recorded progress of the rest with their targets. Periodic missions follow the same path, but
 * their progress and received marks come from the period functions, which take `now`. A receive
 * marks the mission, pays it and then recounts the badge, so the badge matches the new state.
 */
#include "tools/localserver/mission_store.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_periods.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

// The order here is the order of the records MissionCategories returns. A fixture mission of a
// category outside this list appears in no record and is not counted in the badge.
constexpr std::array<std::string_view, 5> kCategories = {"Daily", "Weekly", "Normal", "Character",
                                                         "Event"};

// Shared by CountStaminaSent, which writes the count, and Progress, which reads it; the two must
// agree on the key.
constexpr const char* kStaminaSentKey = "staminaSentCount";

// Returns a reference, not a copy, and Open hands out pointers to the missions inside it, so the
// fixtures must outlive what Open returns.
const Json::JsonArray& FixtureList(const Fixtures& fixtures, std::string_view key) {
    const Json::JsonObject* missions = ObjectAt(fixtures.menu, "missions");
    return ItemsOf(missions ? ArrayAt(*missions, key) : nullptr);
}

// A missing object counts 0, so a player with nothing recorded yet needs no special case.
std::int64_t CountOf(const Json::JsonObject* object) {
    return object ? static_cast<std::int64_t>(object->members.size()) : 0;
}

std::string CategoryOf(const Json::JsonObject& mission) {
    return TextAt(mission, "category").value_or("");
}

// What the server recorded towards the mission's goal, in its period for a daily or weekly one;
// a kind it records nothing of counts 0.
std::int64_t Progress(const Player& player, const Json::JsonObject& mission, std::int64_t now) {
    // Periodic missions are settled before `kind` is looked at here, because the counters below
    // run over the player's whole history and would count earlier periods too.
    if (IsPeriodic(CategoryOf(mission))) {
        return PeriodProgress(player, CategoryOf(mission), mission, now);
    }
    const std::string kind = TextAt(mission, "kind").value_or("");
    // The goal is a score on one stage, so the mission's own stageId picks the entry; a stage
    // without a recorded score gives 0.
    if (kind == "highScore") {
        const Json::JsonObject* scores = ObjectAt(player.belongings, "puzzleHighScores");
        return scores ? IntegerAt(*scores, TextAt(mission, "stageId").value_or("")).value_or(0) : 0;
    }
    if (kind == "stagesCleared") {
        return CountOf(ObjectAt(player.belongings, "puzzleStagesCleared"));
    }
    if (kind == "gachaDraws") {
        const Json::JsonObject* gacha = ObjectAt(player.belongings, "gacha");
        return gacha ? IntegerAt(*gacha, "drawCount").value_or(0) : 0;
    }
    if (kind == "exchanges") {
        // The exchange store counts each good per cycle or period; together, every exchange.
        std::int64_t made = 0;
        if (const Json::JsonObject* counts = ObjectAt(player.belongings, "exchanges")) {
            for (const auto& [key, value] : counts->members) {
                // Entries that are not integers add nothing, and negative ones are raised to 0 so
                // that they cannot lower the sum: counts of 3, -1 and 2 give 5.
                made += value.As<std::int64_t>()
                            ? std::max<std::int64_t>(*value.As<std::int64_t>(), 0)
                            : 0;
            }
        }
        return made;
    }
    if (kind == "staminaSent") {
        return IntegerAt(player.belongings, kStaminaSentKey).value_or(0);
    }
    if (kind == "loginDays") {
        const Json::JsonObject* logins = ObjectAt(player.belongings, "loginBonus");
        return logins ? IntegerAt(*logins, "daysCounted").value_or(0) : 0;
    }
    return 0;
}

// At least 1, because a target of 0 would make a mission complete with no progress at all. A
// stagesCleared mission without a targetValue is thus complete at the first cleared stage.
std::int64_t Target(const Json::JsonObject& mission) {
    return std::max<std::int64_t>(IntegerAt(mission, "targetValue").value_or(1), 1);
}

// Compares the full 64-bit values, not the ones clamped by Shown for the answer.
bool Complete(const Player& player, const Json::JsonObject& mission, std::int64_t now) {
    return Progress(player, mission, now) >= Target(mission);
}

// A mission without a missionId gets the id 0, so ids in the fixture should be present and
// distinct: received marks are kept by id alone.
std::int64_t IdOf(const Json::JsonObject& mission) {
    return IntegerAt(mission, "missionId").value_or(0);
}

// Must look in the same place MarkReceived writes to: the period's marks for a periodic mission,
// the lasting "missionsReceived" list for the others.
bool Received(const Player& player, const Json::JsonObject& mission, std::int64_t now) {
    const std::int64_t missionId = IdOf(mission);
    if (IsPeriodic(CategoryOf(mission))) {
        return ReceivedInPeriod(player, CategoryOf(mission), missionId, now);
    }
    const std::vector<std::int64_t> received = WordsAt(player.belongings, "missionsReceived");
    return std::find(received.begin(), received.end(), missionId) != received.end();
}

// The answer's counters are 32-bit: a score past that still reads as reached.
std::int64_t Shown(std::int64_t value) {
    // With a target of 1000, a score of 3000000000 is sent as 2147483647, and a negative value is
    // sent as 0.
    return std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max());
}

Json::JsonObject MissionRecord(const Player& player, const Json::JsonObject& mission,
                               std::int64_t now) {
    Json::JsonObject record;
    Put(record, "missionId", Integer(IdOf(mission)));
    const Json::JsonObject* item = ObjectAt(mission, "itemData");
    Put(record, "itemData", item ? Object(*item) : Null());
    Put(record, "detailsText", Text(TextAt(mission, "detailsText").value_or("")));
    Put(record, "targetValue", Integer(Shown(Target(mission))));
    Put(record, "progressValue", Integer(Shown(Progress(player, mission, now))));
    Put(record, "orderNumber", Integer(IntegerAt(mission, "orderNumber").value_or(0)));
    Put(record, "charaId", Text(TextAt(mission, "charaId").value_or("")));
    // Categories without a period have no end, and the record then carries a null limitTime. The
    // end is in Unix milliseconds.
    const std::optional<std::int64_t> end = PeriodEnd(CategoryOf(mission), now);
    Put(record, "limitTime",
        end ? Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(*end).ToIsoString())
            : Null());
    return record;
}

// Missions of the category still to be received, in the fixture's order.
std::vector<const Json::JsonObject*> Open(const Player& player, const Fixtures& fixtures,
                                          std::string_view category, std::int64_t now) {
    std::vector<const Json::JsonObject*> open;
    for (const Json::JsonValue& value : FixtureList(fixtures, "list")) {
        const Json::JsonObject* mission = value.As<Json::JsonObject>();
        // The optional is compared directly, so a mission without a category matches nothing, not
        // even an empty `category`.
        if (mission && TextAt(*mission, "category") == category &&
            !Received(player, *mission, now)) {
            open.push_back(mission);
        }
    }
    return open;
}

// Looks at the fixture alone, not at what was received: a category whose missions have all been
// received still gets a record, with an empty list and a count of 0.
bool Listed(const Fixtures& fixtures, std::string_view category) {
    const Json::JsonArray& list = FixtureList(fixtures, "list");
    return std::any_of(list.begin(), list.end(), [category](const Json::JsonValue& value) {
        const Json::JsonObject* mission = value.As<Json::JsonObject>();
        return mission && TextAt(*mission, "category") == category;
    });
}

Json::JsonObject CategoryRecord(const Player& player, const Fixtures& fixtures,
                                std::string_view category, MissionRows rows, std::int64_t now) {
    Json::JsonArray missions;
    Json::JsonObject byCharacter;
    std::int64_t ready = 0;
    for (const Json::JsonObject* mission : Open(player, fixtures, category, now)) {
        // Leaving the rows out does not touch the counts below, which cover the same open missions
        // either way.
        if (rows == MissionRows::Listed) {
            missions.push_back(Object(MissionRecord(player, *mission, now)));
        }
        const std::string charaId = TextAt(*mission, "charaId").value_or("");
        if (!Complete(player, *mission, now)) {
            continue;
        }
        ++ready;
        if (!charaId.empty()) {
            // Missions tied to no character are left out of this map but do count in `ready`.
            // Three ready missions, two of character "a" and one of none, give a clearCount of 3
            // and a map holding 2 for "a".
            Put(byCharacter, charaId, Integer(IntegerAt(byCharacter, charaId).value_or(0) + 1));
        }
    }
    Json::JsonObject record;
    Put(record, "category", Text(std::string(category)));
    Put(record, "missionList", Json::JsonValue(std::move(missions)));
    Put(record, "clearCount", Integer(ready));
    Put(record, "clearCountMap", Object(std::move(byCharacter)));
    return record;
}

// Wallet kinds go straight in unless the fixture sends them to the present box; any other kind
// always waits there, so that nothing received is lost.
void Pay(Player& player, const Json::JsonObject& mission, std::int64_t now) {
    const Json::JsonObject* item = ObjectAt(mission, "itemData");
    // A mission without itemData pays nothing, though both callers have marked it as received by
    // then.
    if (item == nullptr) {
        return;
    }
    const std::string itemType = TextAt(*item, "itemType").value_or("");
    const bool wallet = itemType == "coin" || itemType == "gem" || itemType == "heart";
    const Json::JsonValue* toPresentBox = mission.Find("toPresentBox");
    // A flag that is missing or not a boolean reads as false, which leaves wallet kinds going to
    // the wallet.
    const bool toBox = toPresentBox && toPresentBox->As<bool>() && *toPresentBox->As<bool>();
    if (wallet && !toBox) {
        // A negative or missing quantity credits 0, so a reward cannot take anything away from the
        // wallet.
        player.Credit(itemType, std::max<std::int64_t>(IntegerAt(*item, "qty").value_or(0), 0));
    } else {
        GrantPresent(player, *item,
                     TextAt(mission, "reasonMsgId").value_or("G_present_reason_mission"), now);
    }
}

void MarkReceived(Player& player, const Json::JsonObject& mission, std::int64_t now) {
    const std::int64_t missionId = IdOf(mission);
    if (IsPeriodic(CategoryOf(mission))) {
        MarkReceivedInPeriod(player, CategoryOf(mission), missionId, now);
        return;
    }
    // The held list is copied, extended and put back whole, since Put replaces the value under the
    // key; a missing list starts out empty.
    Json::JsonArray received;
    if (const Json::JsonArray* held = ArrayAt(player.belongings, "missionsReceived")) {
        received = *held;
    }
    received.push_back(Integer(missionId));
    Put(player.belongings, "missionsReceived", Json::JsonValue(std::move(received)));
}

}  // namespace

// Each send is counted twice over: in a lasting total for missions without a period, and through
// CountForPeriods for daily and weekly ones. Dropping either would stall the missions that read
// it.
void CountStaminaSent(Player& player, std::int64_t now) {
    Put(player.belongings, kStaminaSentKey,
        Integer(IntegerAt(player.belongings, kStaminaSentKey).value_or(0) + 1));
    CountForPeriods(player, "staminaSent", now);
}

// An exact, case-sensitive match; the empty text that MissionCategories takes as "all" is not a
// category here.
bool IsMissionCategory(const std::string& category) {
    return std::find(kCategories.begin(), kCategories.end(), category) != kCategories.end();
}

Json::JsonArray MissionCategories(const Player& player, const Fixtures& fixtures, std::int64_t now,
                                  const std::string& category, MissionRows rows) {
    Json::JsonArray records;
    for (const std::string_view each : kCategories) {
        if ((category.empty() || category == each) && Listed(fixtures, each)) {
            records.push_back(Object(CategoryRecord(player, fixtures, each, rows, now)));
        }
    }
    return records;
}

Json::JsonArray MissionCharacters(const Fixtures& fixtures) {
    return FixtureList(fixtures, "characters");
}

std::string ReceiveMission(Player& player, const Fixtures& fixtures, std::int64_t missionId,
                           std::int64_t now) {
    for (const Json::JsonValue& value : FixtureList(fixtures, "list")) {
        const Json::JsonObject* mission = value.As<Json::JsonObject>();
        // The first mission with the id decides the answer, and missions after it are not looked
        // at.
        if (mission == nullptr || IdOf(*mission) != missionId) {
            continue;
        }
        // Asked before completeness, so a repeated request is told "AlreadyReceived" whatever the
        // progress now is. Both refusals return before anything of the player is changed.
        if (Received(player, *mission, now)) {
            return "AlreadyReceived";
        }
        if (!Complete(player, *mission, now)) {
            return "InvalidRequest";
        }
        MarkReceived(player, *mission, now);
        Pay(player, *mission, now);
        CountMissionBadge(player, fixtures, now);
        return "Success";
    }
    return "InvalidRequest";
}

// Unlike in MissionCategories, an empty `category` does not stand for all of them, since Open
// compares it as it is.
void ReceiveMissions(Player& player, const Fixtures& fixtures, const std::string& category,
                     const std::vector<std::string>& charaIds, std::int64_t now) {
    // Open builds its list before the loop starts, so marking missions as received inside the loop
    // does not disturb the iteration.
    for (const Json::JsonObject* mission : Open(player, fixtures, category, now)) {
        const std::string charaId = TextAt(*mission, "charaId").value_or("");
        // With a list of characters given, a mission tied to no character is passed over too,
        // because its empty charaId is matched against the list like any other.
        const bool narrowed = !charaIds.empty() && std::find(charaIds.begin(), charaIds.end(),
                                                             charaId) == charaIds.end();
        if (!narrowed && Complete(player, *mission, now)) {
            MarkReceived(player, *mission, now);
            Pay(player, *mission, now);
        }
    }
    // Once after the loop is enough, as the badge is recounted from scratch rather than adjusted
    // by each payment.
    CountMissionBadge(player, fixtures, now);
}

// Recounts over every category in kCategories, whichever one was just received from, and stores
// the number as text in the badge map.
void CountMissionBadge(Player& player, const Fixtures& fixtures, std::int64_t now) {
    std::int64_t ready = 0;
    for (const std::string_view category : kCategories) {
        for (const Json::JsonObject* mission : Open(player, fixtures, category, now)) {
            ready += Complete(player, *mission, now) ? 1 : 0;
        }
    }
    Put(player.badgeMap, "mission", Text(std::to_string(ready)));
}

}  // namespace localserver
