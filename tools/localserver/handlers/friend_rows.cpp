/*
 * Turns stored players into the rows of the friend answers and holds the request reading, response
 * codes and day arithmetic that the friend handlers share. FriendRows resolves each number and
 * passes the player to FriendRow, which compares the last gift's day with the current server day.
 * The request readers fail the call themselves when they return nothing, so a handler then just
 * returns. Gifts are recorded under the day numbers of ServerDay, so changing its zone or day
 * length would change what stored days mean.
 */
#include "tools/localserver/handlers/friend_rows.h"

#include <algorithm>
#include <limits>
#include <string>

#include "src/Common/Json/EnumNames.h"
#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/friendships.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kServerZoneMilliseconds = 9LL * 60 * 60 * 1000;

// A player without scores gets 0, and a score that is not an integer counts as 0.
std::int64_t BestScore(const Player& player) {
    std::int64_t best = 0;
    if (const Json::JsonObject* scores = ObjectAt(player.belongings, "puzzleHighScores")) {
        for (const auto& [stageId, score] : scores->members) {
            best = std::max(best, IntegerAt(*scores, stageId).value_or(0));
        }
    }
    return best;
}

}  // namespace

std::size_t FriendNumMax(const Call& call) {
    const Json::JsonObject* info = ObjectAt(call.fixtures.menu, "friendInfo");
    const std::int64_t max = info != nullptr ? IntegerAt(*info, "friendNumMax").value_or(0) : 0;
    // Clamped before the cast, because a negative value would become a huge unsigned limit. A
    // missing setting gives 0, which lets nobody accept a friend.
    return static_cast<std::size_t>(std::max<std::int64_t>(max, 0));
}

std::int64_t ServerDay(std::int64_t nowMilliseconds) {
    const std::int64_t local = nowMilliseconds + kServerZoneMilliseconds;
    // Division rounds towards zero, so a negative remainder needs one day less to round down: a
    // local time of -1 ms gives 0 - 1 = day -1. For 54,000,000 ms (15:00 UTC) the local time is
    // 86,400,000, which is day 1.
    return local / kDayMilliseconds - (local % kDayMilliseconds < 0 ? 1 : 0);
}

std::int64_t ServerDayStart(std::int64_t serverDay) {
    // The inverse of ServerDay for a day's first instant: day 1 gives 86,400,000 - 32,400,000 =
    // 54,000,000 ms.
    return serverDay * kDayMilliseconds - kServerZoneMilliseconds;
}

Json::JsonValue NextServerDayText(std::int64_t nowMilliseconds) {
    const std::int64_t start = ServerDayStart(ServerDay(nowMilliseconds) + 1);
    return Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(start).ToIsoString());
}

std::optional<std::int32_t> RequestedUserNo(Call& call) {
    const std::optional<std::int64_t> userNo = IntegerAt(call.body, "userNo");
    if (!userNo || *userNo <= 0 || *userNo > std::numeric_limits<std::int32_t>::max()) {
        call.Fail("badRequest");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*userNo);
}

// A flag sent as false is a value, not an absence, so callers must test the optional itself and
// then read the flag through it.
std::optional<bool> RequestedFlag(Call& call, std::string_view key) {
    const Json::JsonValue* value = call.body.Find(key);
    const bool* flag = value != nullptr ? value->As<bool>() : nullptr;
    if (flag == nullptr) {
        call.Fail("badRequest");
        return std::nullopt;
    }
    return *flag;
}

void PutResponseCode(Call& call, FriendResponseCode code) {
    Put(call.response, "responseCode",
        Text(std::string(Zavel::Common::Json::EnumToName(code).value_or("success"))));
}

Json::JsonValue FriendRow(Call& call, const Player& other) {
    Friendships friendships(call.players.Storage());
    const std::optional<std::int64_t> sentDay =
        friendships.LastGiftDay(call.player->userNo, other.userNo);
    Json::JsonObject row;
    Put(row, "userNo", Integer(other.userNo));
    Put(row, "level", Integer(other.level));
    Put(row, "nicknameText", Text(other.nickName));
    Put(row, "profileIconId", Text(""));
    Put(row, "profileTitleId", Text(""));
    Put(row, "supportCharaCardId", Text(""));
    Put(row, "highScore", Integer(BestScore(other)));
    Put(row, "lastPlayDt", Null());
    // The optional is empty when there is no gift day, and an empty optional equals no day, so the
    // flag is then false.
    Put(row, "isSentStamina", Flag(sentDay == ServerDay(call.now)));
    return Object(std::move(row));
}

Json::JsonValue FriendRows(Call& call, const std::vector<std::int32_t>& userNos) {
    Json::JsonArray rows;
    for (const std::int32_t userNo : userNos) {
        if (const Player* other = call.players.ByUserNo(userNo)) {
            rows.push_back(FriendRow(call, *other));
        }
    }
    return Json::JsonValue(std::move(rows));
}

}  // namespace localserver
