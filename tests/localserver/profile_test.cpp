// The profile's server side: names under the introduction's rules, choices only of what the
// player owns, the records finished plays leave, and other players with the caller's friend
// status.
#include <gtest/gtest.h>

#include <string>

#include "tests/localserver/reply_fields.h"
#include "tests/localserver/stored_player.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Makes a body with a single text field, such as {"nickName":"ゆう"}. The value goes in unescaped,
// so it must not contain quotes or backslashes.
std::string Quoted(const char* key, const std::string& value) {
    return std::string(R"({")") + key + R"(":")" + value + R"("})";
}

// GoogleTest builds a new fixture object for each test, so names, choices and records set in one
// test do not reach the next through this member.
class ProfileServerTest : public ::testing::Test {
protected:
    // For calls that must come back without an error code. Where a code is expected, the tests use
    // player.Call and compare the code themselves.
    Json::JsonObject Answer(const std::string& path, const std::string& body = "{}") {
        const Reply reply = player.Call(path, body);
        EXPECT_EQ(ErrorCodeOf(reply), std::nullopt) << path << " " << body;
        return reply.Response();
    }

    // The player's number is read from the userData in the common part of a reply, not from the
    // response itself. This path serves because it needs no fields in its body.
    std::int64_t UserNo() {
        return *IntegerAt(*ObjectAt(player.Call("profile/highScore/info").Common(), "userData"),
                          "userNo");
    }

    // profile/info takes a user number even for the caller's own profile, so this makes two
    // requests: one to learn the number, one for the profile.
    Json::JsonObject Own() {
        return Answer("profile/info", R"({"userNo":)" + std::to_string(UserNo()) + "}");
    }

    StoredPlayerServer player;
};

TEST_F(ProfileServerTest, ANameIsTakenAsSentUnderTheIntroductionsRules) {
    // The name held before any change, which the refused cases at the top of the table must leave
    // in place.
    const std::string before = *TextAt(*ObjectAt(Own(), "profileData"), "nickname");
    // A refused name is a normal answer with success false, not an error code. containsNgWord is
    // set just for the forbidden word, so blank and overlong names are told apart from it. Length
    // counts characters: ten kana pass although they take thirty bytes, and eleven fail.
    const struct {
        const char* why;
        std::string name;
        bool success;
        bool ngWord;
    } cases[] = {
        {"empty", "", false, false},
        {"spaces only", "   ", false, false},
        {"an ideographic space only", "\u3000", false, false},
        {"an NG word inside", "ばかもの", false, true},
        {"eleven characters", "あいうえおかきくけこさ", false, false},
        {"ten kana: thirty bytes, ten characters", "あいうえおかきくけこ", true, false},
        {"padding is kept", " ゆう ", true, false},
    };
    // The name expected after each case. It moves on with an accepted name, so the cases build on
    // each other and their order matters.
    std::string current = before;
    for (const auto& c : cases) {
        const Reply reply = player.Call("profile/nickName/change", Quoted("nickName", c.name));
        ASSERT_EQ(ErrorCodeOf(reply), std::nullopt) << c.why;
        const Json::JsonObject& result = *ObjectAt(reply.Response(), "changeResult");
        EXPECT_EQ(FlagAt(result, "success"), c.success) << c.why;
        EXPECT_EQ(FlagAt(result, "containsNgWord"), c.ngWord) << c.why;
        if (c.success) {
            current = c.name;
        }
        // The name is checked in two places: a freshly fetched profile, and the userData sent
        // along with the change reply itself. The keys differ in case, nickname in the first and
        // nickName in the second.
        EXPECT_EQ(TextAt(*ObjectAt(Own(), "profileData"), "nickname"), current) << c.why;
        EXPECT_EQ(TextAt(*ObjectAt(reply.Common(), "userData"), "nickName"), current) << c.why;
    }
}

TEST_F(ProfileServerTest, OnlyWhatThePlayerOwnsCanBeChosen) {
    // A new player owns the starter card and two scene cards: the icons without a card, the
    // starter's and scene001's; the title without a card and scene002's.
    const struct {
        const char* path;
        const char* key;
        std::string id;
        // No value means the choice is accepted. Cards are refused with S4002, icons and titles
        // with S4603, and an icon id that does not exist gets the same code as one that is not
        // owned.
        std::optional<std::string> error;
    } cases[] = {
        {"profile/supportCard/change", "charaCardId", "chara_card_002_01", "S4002"},
        {"profile/supportCard/change", "charaCardId", "", "S4002"},
        {"profile/supportCard/change", "charaCardId", "chara_card_001_01", std::nullopt},
        {"profile/profileIcon/change", "profileIconId", "p_icon_chara_card_002_01", "S4603"},
        {"profile/profileIcon/change", "profileIconId", "p_icon_nowhere", "S4603"},
        {"profile/profileIcon/change", "profileIconId", "p_icon_scene001", std::nullopt},
        {"profile/profileTitle/change", "profileTitleId", "G_profile_title_0003", "S4603"},
        {"profile/profileTitle/change", "profileTitleId", "G_profile_title_0002", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCodeOf(player.Call(c.path, Quoted(c.key, c.id))), c.error)
            << c.path << " " << c.id;
    }
    // Copied out, because the object returned by Own() is gone at the end of this statement while
    // the values are compared further down.
    Json::JsonObject profile = *ObjectAt(Own(), "profileData");
    EXPECT_EQ(TextAt(profile, "profileIconId"), "p_icon_scene001") << "refusals changed nothing";
    EXPECT_EQ(TextAt(profile, "profileTitleId"), "G_profile_title_0002");
    EXPECT_EQ(TextAt(*ObjectAt(Own(), "supportCharaData"), "charaCardId"), "chara_card_001_01");

    // The empty id takes a choice away.
    Answer("profile/profileTitle/change", Quoted("profileTitleId", ""));
    // An empty title id clears the title, unlike the empty support card id in the table above,
    // which is refused. The field stays in the profile as an empty text.
    EXPECT_EQ(TextAt(*ObjectAt(Own(), "profileData"), "profileTitleId"), "");

    const Json::JsonObject iconList = Answer("profile/profileIcon/list");
    std::vector<std::string> icons;
    for (const Json::JsonValue& row : ItemsOf(ArrayAt(iconList, "profileIconList"))) {
        const Json::JsonObject& icon = *row.As<Json::JsonObject>();
        EXPECT_EQ(icon.Find("cardId"), nullptr) << "the fixture's owner stays on the server";
        EXPECT_NE(TextAt(icon, "registdt"), std::nullopt);
        icons.push_back(*TextAt(icon, "profileIconId"));
    }
    // Vectors compare in order, so this fixes the sequence as well as the contents: seven icons
    // that need no card, then the starter's and scene001's. The refused p_icon_chara_card_002_01
    // must not be listed.
    EXPECT_EQ(icons, (std::vector<std::string>{
                         "p_icon_other_0000", "p_icon_fubo_0001", "p_icon_fubo_0002",
                         "p_icon_fubo_0003", "p_icon_fubo_0098", "p_icon_other_0001",
                         "p_icon_fubo_0099", "p_icon_chara_card_001_01", "p_icon_scene001"}));
    const Json::JsonObject titles = Answer("profile/profileTitle/list");
    // The two owned titles, which leaves out G_profile_title_0003, refused above.
    EXPECT_EQ(ItemsOf(ArrayAt(titles, "profileTitleList")).size(), 2u);
    EXPECT_EQ(ItemsOf(ArrayAt(titles, "chapterMastList")).size(), 2u);
    EXPECT_EQ(ItemsOf(ArrayAt(titles, "partMastList")).size(), 1u);
}

TEST_F(ProfileServerTest, AFinishedPlayIsCountedInThePlayDataAndTheBestPlay) {
    const Json::JsonObject fresh = Own();
    EXPECT_EQ(IntegerAt(*ObjectAt(fresh, "playData"), "totalPlay"), 0);
    // The key itself must be there, since the result of Find is used directly; its value is just
    // not an object until a play has been finished.
    EXPECT_EQ(fresh.Find("highScoreDeckData")->As<Json::JsonObject>(), nullptr)
        << "no best play yet";

    // The better score comes first, so a server that kept the latest play would report 60 and fail
    // the checks below.
    for (const std::int64_t score : {100, 60}) {
        Answer("puzzle/startGame",
               R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
               R"("puzzleItemList":[],"supportUserNo":0})");
        // The finish body carries no duration. Moving the clock 60 seconds between start and
        // finish gives the two plays the 120 seconds expected of totalPlayTime.
        player.clock.Advance(60);
        Answer("puzzle/finishGame",
               R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":)" +
                   std::to_string(score) +
                   R"(,"bossPoint":0,"coin":5,"combo":3,"skill":0,"supportSkill":0,)"
                   R"("sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
                   R"("fuboList":[{"fuboId":"chara_card_001_01","score":1,)"
                   R"("eraseList":[{"size":4,"qty":10},{"size":6,"qty":1}]}],)"
                   R"("chainList":[],"chestList":[]})");
    }
    const Json::JsonObject profile = Own();
    const Json::JsonObject& play = *ObjectAt(profile, "playData");
    EXPECT_EQ(IntegerAt(play, "totalPlay"), 2);
    // A play erases 10 groups of 4 and one of 6, which is 46, so two plays make 92. Coins add up
    // likewise, 5 + 5 = 10, while maxFuboSize and maxCombo keep the largest value and stay at 6
    // and 3.
    EXPECT_EQ(IntegerAt(play, "totalEraseFubo"), 2 * (40 + 6));
    EXPECT_EQ(IntegerAt(play, "maxFuboSize"), 6);
    EXPECT_EQ(IntegerAt(play, "maxCombo"), 3);
    EXPECT_EQ(IntegerAt(play, "totalCoin"), 10);
    EXPECT_GE(IntegerAt(play, "totalPlayTime"), 120);
    EXPECT_NE(TextAt(play, "registdt"), std::nullopt);
    EXPECT_EQ(IntegerAt(*ObjectAt(profile, "profileData"), "highScore"), 100);
    EXPECT_EQ(TextAt(*ObjectAt(profile, "highScoreDeckData"), "charaCardId"), "chara_card_001_01");

    const Json::JsonObject best = Answer("profile/highScore/info");
    EXPECT_EQ(IntegerAt(*ObjectAt(best, "highScorePlayData"), "score"), 100)
        << "the best, not the last";
    // The best play also keeps the deck it was played with, down to its first scene card.
    EXPECT_EQ(TextAt(*ObjectAt(best, "highScoreDeckData"), "sceneCardId1"), "scene001");
}

TEST_F(ProfileServerTest, AnotherPlayersProfileCarriesTheCallersFriendStatus) {
    // A second signed-up player, needed because a friend request has to be answered from the other
    // side.
    Device other = player.SignUpAnother();
    const std::int64_t otherNo = *IntegerAt(
        *ObjectAt(player.CallAs(other, "profile/highScore/info").Common(), "userData"), "userNo");
    const std::string otherBody = R"({"userNo":)" + std::to_string(otherNo) + "}";
    // Fetches the other player's profile as the first player, so the status is the one seen by the
    // caller. It also expects play data, which a signed-up player has even without a finished
    // play.
    const auto status = [&] {
        const Json::JsonObject answer = Answer("profile/info", otherBody);
        EXPECT_NE(answer.Find("playData")->As<Json::JsonObject>(), nullptr);
        return *TextAt(*ObjectAt(answer, "profileData"), "friendStatus");
    };
    EXPECT_EQ(status(), "none");
    Answer("friend/apply", otherBody);
    EXPECT_EQ(status(), "requested");
    // Sent by the other player and naming the first one, whose request is still open from the
    // apply above. Accepting it turns requested into friend.
    ASSERT_EQ(ErrorCodeOf(player.CallAs(
                  other, "friend/reply",
                  R"({"userNo":)" + std::to_string(UserNo()) + R"(,"isAccept":true})")),
              std::nullopt);
    EXPECT_EQ(status(), "friend");
    Answer("friend/remove", otherBody);
    EXPECT_EQ(status(), "none");
    EXPECT_EQ(TextAt(*ObjectAt(Own(), "profileData"), "friendStatus"), "none");

    // A support fixture player can be asked, and the request withdrawn, once each way.
    const auto fixtureStatus = [&] {
        const Json::JsonObject answer = Answer("profile/info", R"({"userNo":9002})");
        return *TextAt(*ObjectAt(answer, "profileData"), "friendStatus");
    };
    // The rows run in order against one fixture player, each starting from the status the row
    // before left. Repeating a step changes nothing and is reported in responseCode, not as an
    // error, so Answer still fits: a second apply gives already_requested, and a second cancel
    // gives request_canceled.
    const struct {
        const char* path;
        const char* code;
        const char* status;
    } steps[] = {
        {"friend/apply", "success", "requested"},
        {"friend/apply", "already_requested", "requested"},
        {"friend/cancelRequest", "success", "none"},
        {"friend/cancelRequest", "request_canceled", "none"},
        {"friend/remove", "already_removed", "none"},
    };
    for (const auto& step : steps) {
        const Json::JsonObject answer = Answer(step.path, R"({"userNo":9002})");
        EXPECT_EQ(TextAt(answer, "responseCode"), step.code) << step.path;
        EXPECT_EQ(fixtureStatus(), step.status) << step.path;
    }

    const Json::JsonObject support = Answer("profile/info", R"({"userNo":9002})");
    EXPECT_EQ(TextAt(*ObjectAt(support, "profileData"), "nickname"), "あおぞら");
    EXPECT_EQ(TextAt(*ObjectAt(support, "supportCharaData"), "frameType"), "rank_high");
    // The playData key is present but holds no object, which is why fixtureStatus leaves out the
    // play data check made by status.
    EXPECT_EQ(support.Find("playData")->As<Json::JsonObject>(), nullptr)
        << "a fixture player has no play data";
    // A number that belongs to no player is refused with an error code, so this goes through
    // player.Call rather than Answer.
    EXPECT_EQ(ErrorCodeOf(player.Call("profile/info", R"({"userNo":123456})")), "S1003");
}

}  // namespace
}  // namespace localserver::testing
