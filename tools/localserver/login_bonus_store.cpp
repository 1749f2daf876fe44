/*
 * Moves a player's login bonuses on by one day when the server day is later than the one last
 * counted, and builds the record for the answer. CountLoginDay copies the kept state out of the
 * player's belongings, updates the run of days, walks the sheets of the fixtures and puts the
 * state back at the end. Rewards and mission counts change the player directly along the way.
 */
#include "tools/localserver/login_bonus_store.h"

#include <algorithm>
#include <optional>
#include <string>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_periods.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

constexpr const char* kStateKey = "loginBonus";
constexpr const char* kReasonMsgId = "G_present_reason_login_bonus";
// Away this many server days or more, the answer counts the absence instead of the run.
constexpr std::int64_t kLongIntervalDays = 10;

// The time in Unix milliseconds; a missing key and a text that does not parse both read as no
// time.
std::optional<std::int64_t> TimeAt(const Json::JsonObject& sheet, std::string_view key) {
    const std::optional<std::string> text = TextAt(sheet, key);
    const std::optional<DateTime> time = text ? DateTime::Parse(*text) : std::nullopt;
    return time ? std::optional<std::int64_t>(time->UnixMilliseconds()) : std::nullopt;
}

// The start belongs to the open time and the end does not. A bound that is missing or unreadable
// leaves its side open.
bool IsOpen(const Json::JsonObject& sheet, std::int64_t now) {
    const std::optional<std::int64_t> start = TimeAt(sheet, "startDt");
    const std::optional<std::int64_t> end = TimeAt(sheet, "endDt");
    return (!start || *start <= now) && (!end || now < *end);
}

// The sheet's last day: the largest day its rewards cover.
std::int64_t SheetLength(const Json::JsonObject& sheet) {
    // Entries ending on days 3, 7 and 5 give 7. A sheet without usable entries gives 0, which
    // CountLoginDay skips.
    std::int64_t length = 0;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(sheet, "itemList"))) {
        if (const Json::JsonObject* entry = value.As<Json::JsonObject>()) {
            length = std::max(length, IntegerAt(*entry, "loginsTo").value_or(0));
        }
    }
    return length;
}

// The reward of the first entry that covers the day, as the client looks it up.
const Json::JsonObject* RewardOf(const Json::JsonObject& sheet, std::int64_t day) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(sheet, "itemList"))) {
        const Json::JsonObject* entry = value.As<Json::JsonObject>();
        // Both ends count, so an entry from 2 to 4 covers days 2, 3 and 4. The search stops at the
        // first match even if that entry has no itemData, and the day then brings no reward.
        if (entry && IntegerAt(*entry, "loginsFrom").value_or(0) <= day &&
            day <= IntegerAt(*entry, "loginsTo").value_or(0)) {
            return ObjectAt(*entry, "itemData");
        }
    }
    return nullptr;
}

void Grant(Player& player, const Json::JsonObject& sheet, const Json::JsonObject& item,
           std::int64_t now) {
    const std::string itemType = TextAt(item, "itemType").value_or("");
    const bool walletKind = itemType == "coin" || itemType == "gem" || itemType == "heart";
    // The wallet takes an item only when both its kind and the sheet allow it. Coins of a sheet
    // that names no wallet go out as a present, and so does any other kind of item on a wallet
    // sheet.
    if (walletKind && TextAt(sheet, "receiveTo") == "wallet") {
        player.Credit(itemType, IntegerAt(item, "qty").value_or(0));
    } else {
        GrantPresent(player, item, kReasonMsgId, now);
    }
}

Json::JsonObject SheetRecord(const Json::JsonObject& sheet, std::int64_t loginDays,
                             bool isNextNewSheet) {
    Json::JsonObject record;
    for (const char* key : {"loginBonusId", "loginBonusType", "startDt", "endDt", "itemList"}) {
        // A key the sheet lacks is written as null, so the record has the same keys for every
        // sheet.
        Put(record, key, sheet.Find(key) ? *sheet.Find(key) : Null());
    }
    Put(record, "loginDays", Integer(loginDays));
    Put(record, "isNextNewSheet", Flag(isNextNewSheet));
    return record;
}

}  // namespace

Json::JsonObject CountLoginDay(Player& player, const Fixtures& fixtures, std::int64_t now) {
    // A copy, because the player's belongings change below while the state is still in use.
    Json::JsonObject state = ObjectAt(player.belongings, kStateKey)
                                 ? *ObjectAt(player.belongings, kStateKey)
                                 : Json::JsonObject{};
    const std::int64_t today = ServerDay(now);
    const std::optional<std::int64_t> lastDay = IntegerAt(state, "serverDay");
    Json::JsonArray counted;
    // A day before the last counted one, as after the clock was set back, counts nothing either.
    if (!lastDay || *lastDay < today) {
        // A first login is taken as one day away, which starts the run at 1. With day 100 counted
        // last, day 101 adds one to the run and day 103 starts it again at 1.
        const std::int64_t away = lastDay ? today - *lastDay : 1;
        const std::int64_t run = away == 1 ? IntegerAt(state, "daysInRow").value_or(0) + 1 : 1;
        Put(state, "serverDay", Integer(today));
        Put(state, "daysInRow", Integer(run));
        // Every server day counted, for the missions that ask for days logged in.
        Put(state, "daysCounted", Integer(IntegerAt(state, "daysCounted").value_or(0) + 1));
        CountForPeriods(player, "loginDays", now);
        // Back after 12 days, this holds -12; after 9 days it holds 1. The run itself is kept
        // apart in daysInRow, so the day after a long absence reads 2.
        Put(state, "continuousLoginDays", Integer(away >= kLongIntervalDays ? -away : run));

        Json::JsonObject reached =
            ObjectAt(state, "sheets") ? *ObjectAt(state, "sheets") : Json::JsonObject{};
        const Json::JsonObject* bonus = ObjectAt(fixtures.areaMap, "loginBonus");
        for (const Json::JsonValue& value : ItemsOf(bonus ? ArrayAt(*bonus, "sheets") : nullptr)) {
            const Json::JsonObject* sheet = value.As<Json::JsonObject>();
            const std::string id = sheet ? TextAt(*sheet, "loginBonusId").value_or("") : "";
            const std::int64_t length = sheet ? SheetLength(*sheet) : 0;
            // An entry that is no object has an empty id, so this test ends before the sheet
            // pointer is followed.
            if (id.empty() || length <= 0 || !IsOpen(*sheet, now)) {
                continue;
            }
            const bool repeats = TextAt(*sheet, "loginBonusType") == "normal";
            std::int64_t day = IntegerAt(reached, id).value_or(0);
            if (day >= length && !repeats) {
                // A sheet that is not renewed ends with its last day.
                continue;
            }
            // A "normal" sheet of 7 days goes from 6 to 7 and then back to 1. Testing for `length`
            // or more also covers a sheet that has become shorter than the day reached.
            day = day >= length ? 1 : day + 1;
            Put(reached, id, Integer(day));
            if (const Json::JsonObject* item = RewardOf(*sheet, day)) {
                Grant(player, *sheet, *item, now);
            }
            // The last value tells that a repeating sheet is on its last day and starts over at
            // the next count.
            counted.push_back(Object(SheetRecord(*sheet, day, repeats && day >= length)));
        }
        // Built on the days stored before, so sheets skipped above keep the day they had reached.
        Put(state, "sheets", Object(std::move(reached)));
        Put(player.belongings, kStateKey, Object(state));
    }
    Json::JsonObject info;
    Put(info, "loginBonusList", Json::JsonValue(std::move(counted)));
    // Read from the state, so a later answer of the same day still gives the number although its
    // list is empty.
    Put(info, "continuousLoginDays", Integer(IntegerAt(state, "continuousLoginDays").value_or(0)));
    return info;
}

}  // namespace localserver
