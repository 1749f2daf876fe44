// "profile/info": a player's profile. The caller and any other registered player are answered
// from their own records (name, level, choices, cards, finished plays); a player of the support
// fixtures from that fixture, without play data. Another player's answer carries the caller's
// friend status with them.
#include <algorithm>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/play_records.h"
#include "tools/localserver/handlers/profile_records.h"
#include "tools/localserver/handlers/support_rotation.h"

namespace localserver {
namespace {

// Turns stored Unix milliseconds into ISO text. A missing time becomes null, so the answer keeps
// the key.
Json::JsonValue Date(const Json::JsonObject& record, std::string_view key) {
    const std::optional<std::int64_t> at = IntegerAt(record, key);
    return at ? Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(*at).ToIsoString())
              : Null();
}

std::string FriendStatus(Call& call, std::int32_t other) {
    const std::int32_t self = call.player->userNo;
    if (other == self) {
        return "none";
    }
    Friendships friendships(call.players.Storage());
    // Friendship is tested before a request, so a pair that is both is answered as "friend".
    if (friendships.AreFriends(self, other)) {
        return "friend";
    }
    // Asked from the caller's side, with `self` first; the reverse direction is not looked up.
    return friendships.IsRequested(self, other) ? "requested" : "none";
}

// A missing master, card or field all end as empty text, which callers take as the sign to leave
// the profile's value alone.
std::string CardText(const Json::JsonObject* master, std::string_view key) {
    const Json::JsonObject* card = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    return card != nullptr ? TextAt(*card, key).value_or("") : "";
}

// Falls back to "rank_low" when the master, the rank's row or its grade is missing.
std::string FrameOf(const Json::JsonObject* master, const OwnedCharaCard& card) {
    const Json::JsonObject* rank = master != nullptr ? RankRow(*master, card.rank) : nullptr;
    return rank != nullptr ? TextAt(*rank, "frameGrade").value_or("rank_low") : "rank_low";
}

Json::JsonValue SupportCharaData(const Fixtures& fixtures, const CardStore& store,
                                 const std::string& cardId) {
    const Json::JsonObject* master = CharaCardMaster(fixtures, cardId);
    const auto owned = store.charaCards.find(cardId);
    // Null when the card has no master or the player does not own it, so the code below can use
    // both without further checks.
    if (master == nullptr || owned == store.charaCards.end()) {
        return Null();
    }
    Json::JsonObject data;
    Put(data, "charaCardId", Text(cardId));
    Put(data, "frameType", Text(FrameOf(master, owned->second)));
    Put(data, "charaCardNameMsgId", Text(CharaCardNameMsgId(master)));
    // Worked out from the master and the owned card's state; the card's stored high score is a
    // different figure, shown in CharaDataList.
    Put(data, "score", Integer(ReadCharaCardLevel(*master, owned->second).score));
    Put(data, "skillRank", Integer(owned->second.rank));
    return Object(std::move(data));
}

// One record category: the player's cards ranked by their figure, largest first; equal
// figures share a rank.
Json::JsonObject CharaRecords(const Fixtures& fixtures, const char* titleMsgId,
                              const char* formatMsgId,
                              std::vector<std::pair<std::string, std::int64_t>> figures) {
    // Sorts on the figure alone. Being stable, it leaves cards with equal figures in the order the
    // caller gave them.
    std::ranges::stable_sort(figures, std::ranges::greater{},
                             &std::pair<std::string, std::int64_t>::second);
    Json::JsonArray rows;
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The rank is the position of the first card with that figure, so ties leave a gap: 900,
        // 700, 700, 500 rank 1, 2, 2, 4. The test for 0 also keeps `i - 1` from running below the
        // start.
        if (i == 0 || figures[i].second != figures[i - 1].second) {
            rank = static_cast<std::int64_t>(i) + 1;
        }
        Json::JsonObject row;
        Put(row, "rank", Integer(rank));
        Put(row, "charaCardId", Text(figures[i].first));
        Put(row, "charaCardNameMsgId",
            Text(CharaCardNameMsgId(CharaCardMaster(fixtures, figures[i].first))));
        Put(row, "record", Integer(figures[i].second));
        rows.push_back(Object(std::move(row)));
    }
    Json::JsonObject category;
    Put(category, "titleMsgId", Text(titleMsgId));
    Put(category, "recordFormatMsgId", Text(formatMsgId));
    Put(category, "charaRecordList", Json::JsonValue(std::move(rows)));
    return category;
}

Json::JsonArray CharaDataList(const Player& player, const Fixtures& fixtures,
                              const CardStore& store) {
    std::vector<std::pair<std::string, std::int64_t>> highScores;
    std::vector<std::pair<std::string, std::int64_t>> usePoints;
    for (const auto& [id, card] : store.charaCards) {
        // A card without a stored high score is left out of that category instead of being ranked
        // with 0. In the use point category each owned card appears, whatever its points.
        if (HasStoredNumber(player, "charaCardHighScores", id)) {
            highScores.emplace_back(id, StoredNumber(player, "charaCardHighScores", id));
        }
        usePoints.emplace_back(id, card.usePoint);
    }
    Json::JsonArray list;
    list.push_back(
        Object(CharaRecords(fixtures, "G_profile_chara_record_high_score",
                            "G_profile_chara_record_format_score", std::move(highScores))));
    list.push_back(
        Object(CharaRecords(fixtures, "G_profile_chara_record_use_point",
                            "G_profile_chara_record_format_use_point", std::move(usePoints))));
    return list;
}

Json::JsonValue PlayData(const Json::JsonObject& record) {
    Json::JsonObject data;
    // The record and the answer share these key names. A figure the record lacks is sent as 0,
    // while a missing date is sent as null.
    for (const char* key : {"totalEraseFubo", "totalCoin", "maxFuboSize", "maxCombo",
                            "totalPlayTime", "totalPlay", "totalChest"}) {
        Put(data, key, Integer(IntegerAt(record, key).value_or(0)));
    }
    Put(data, "registdt", Date(record, "registdt"));
    return Object(std::move(data));
}

// The fixture's profile record (the parts the server does not keep) as the base.
Json::JsonObject FixtureProfile(Call& call) {
    const Json::JsonObject* fixture = ObjectAt(call.fixtures.menu, "profileInfo");
    const Json::JsonObject* fixed =
        fixture != nullptr ? ObjectAt(*fixture, "profileData") : nullptr;
    // Returns a copy, so callers can overwrite fields without changing the fixtures for later
    // calls.
    return fixed != nullptr ? *fixed : Json::JsonObject{};
}

// `player` is the one being shown and may differ from `call.player`, the one asking. Cards,
// choices and records must come from `player`; only the friend status involves both.
void AnswerPlayer(Call& call, Player& player) {
    const CardStore store = ReadCardStore(player, call.fixtures);
    const ProfileChoices choices = ReadProfileChoices(player);
    const std::string supportCard = SupportCharaCardId(choices, store);
    // This can create the record, so looking at another player's profile may start that player's
    // record, dated now.
    const Json::JsonObject record = ReadPlayRecord(player, call.now);
    const Json::JsonObject* best = ObjectAt(record, "highScorePlay");
    const Json::JsonObject* deck = ObjectAt(record, "highScoreDeck");

    // The fixture has to come first: the fields put after it replace its values, and those not
    // put, such as the colour of a card without one, stay as the fixture has them.
    Json::JsonObject profile = FixtureProfile(call);
    Put(profile, "level", Integer(player.level));
    Put(profile, "nickname", Text(player.nickName));
    Put(profile, "profileIconId", Text(choices.profileIconId));
    Put(profile, "profileTitleId", Text(choices.profileTitleId));
    Put(profile, "charaCardId", Text(supportCard));
    const std::string colour = CardText(CharaCardMaster(call.fixtures, supportCard), "bgColorCode");
    if (!colour.empty()) {
        Put(profile, "bgColorCode", Text(colour));
    }
    Put(profile, "lastPlayDt", Date(record, "lastPlayAt"));
    Put(profile, "highScore", Integer(IntegerAt(record, "highScore").value_or(0)));
    // Without a best play the two stage names are not put, so whatever the fixture holds for them
    // remains.
    if (best != nullptr) {
        Put(profile, "highScoreStagemapNameMsgId",
            Text(TextAt(*best, "stagemapNameMsgId").value_or("")));
        Put(profile, "highScoreStageNameMsgId", Text(TextAt(*best, "stageNameMsgId").value_or("")));
    }
    Put(profile, "friendStatus", Text(FriendStatus(call, player.userNo)));

    Put(call.response, "profileData", Object(std::move(profile)));
    Put(call.response, "supportCharaData", SupportCharaData(call.fixtures, store, supportCard));
    Put(call.response, "playData", PlayData(record));
    // An empty deck object is answered as null, just like a missing one.
    Put(call.response, "highScoreDeckData",
        deck != nullptr && !deck->members.empty() ? Object(*deck) : Null());
    Put(call.response, "charaDataList",
        Json::JsonValue(CharaDataList(player, call.fixtures, store)));
    Put(call.response, "supportRewardQty", Integer(0));
}

void AnswerSupportFixture(Call& call, const Json::JsonObject& row) {
    const std::string cardId = TextAt(row, "charaCardId").value_or("");
    const Json::JsonObject* master = CharaCardMaster(call.fixtures, cardId);
    // Same base as for a registered player, but the row gives no title, last play or stage names,
    // so those keep the fixture's values.
    Json::JsonObject profile = FixtureProfile(call);
    Put(profile, "level", Integer(IntegerAt(row, "level").value_or(1)));
    Put(profile, "nickname", Text(TextAt(row, "nickName").value_or("")));
    Put(profile, "profileIconId", Text(TextAt(row, "profileIconId").value_or("")));
    Put(profile, "charaCardId", Text(cardId));
    const std::string colour = CardText(master, "bgColorCode");
    if (!colour.empty()) {
        Put(profile, "bgColorCode", Text(colour));
    }
    Put(profile, "highScore", Integer(IntegerAt(row, "score").value_or(0)));
    Put(profile, "friendStatus",
        Text(FriendStatus(call, static_cast<std::int32_t>(IntegerAt(row, "userNo").value_or(0)))));
    Json::JsonObject support;
    Put(support, "charaCardId", Text(cardId));
    Put(support, "frameType", Text(TextAt(row, "frameType").value_or("rank_low")));
    Put(support, "charaCardNameMsgId", Text(CharaCardNameMsgId(master)));
    // The row's single `score` fills both the profile's high score and the support card's score.
    Put(support, "score", Integer(IntegerAt(row, "score").value_or(0)));
    Put(support, "skillRank", Integer(IntegerAt(row, "skillRank").value_or(1)));

    Put(call.response, "profileData", Object(std::move(profile)));
    Put(call.response, "supportCharaData", Object(std::move(support)));
    // The response keeps the same keys as AnswerPlayer, with null or an empty list for what a
    // fixture player has no records of.
    Put(call.response, "playData", Null());
    Put(call.response, "highScoreDeckData", Null());
    Put(call.response, "charaDataList", Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "supportRewardQty", Integer(0));
}

void ProfileInfo(Call& call) {
    const std::optional<std::int64_t> userNo = IntegerAt(call.body, "userNo");
    // The range must be checked before the cast to 32 bits below: 4294967301 would otherwise turn
    // into 5 and show a different player's profile.
    if (!userNo || *userNo < 0 || *userNo > INT32_MAX) {
        call.Fail("badRequest");
        return;
    }
    // The order decides who answers: the caller, then a registered player, then the support
    // fixtures. A number found both among the registered players and in the fixtures is therefore
    // answered from the player's own records, and an unknown one fails.
    if (*userNo == call.player->userNo) {
        AnswerPlayer(call, *call.player);
    } else if (Player* other = call.players.ByUserNo(static_cast<std::int32_t>(*userNo))) {
        AnswerPlayer(call, *other);
    } else if (const Json::JsonObject* row = SupportFixturePlayer(call.fixtures, *userNo)) {
        AnswerSupportFixture(call, *row);
    } else {
        call.Fail("badRequest");
    }
}

const RegisterHandler profileInfoHandler("profile/info", Session::Needed, &ProfileInfo);

}  // namespace
}  // namespace localserver
