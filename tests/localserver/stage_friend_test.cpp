// The stage map's friends on the server: each stage lists the player's friends who cleared it,
// from their stored clears and profiles, with whether their clearing play used items; strangers
// and stages nobody cleared are left out, and a friendship ended takes its friend off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Signs up several players on one server, makes some of them friends, lets them clear the first
// stage and reads back the friends the stage map lists for one of them. A Member joins the device
// that a player's calls are sent with to the user number by which other players name that player
// in friend calls. The steps depend on each other: a player must join before befriending anyone,
// and a friend must finish a stage before being listed there. The data folder and the clock belong
// to the fixture, so both carry over when a test replaces its server.
struct Member {
    Device device;
    std::int32_t userNo = 0;
};

class StageFriendTest : public ::testing::Test {
protected:
    // The user number is read from the player on the server and not from an answer, so the server
    // object is needed besides the client. It starts at 0 and is filled in before the member is
    // returned.
    Member Join(Server& server, RawClient& client, const std::string& nickName) {
        Member member{client.SignUp(), 0};
        server.Api().WithPlayer(member.device.deviceId,
                                [&](const Player& player) { member.userNo = player.userNo; });
        Expect(client, member, "profile/nickName/change", R"({"nickName":")" + nickName + "\"}");
        return member;
    }

    // Sends a call that has to succeed. An error in the reply is recorded with its path and body,
    // but the test goes on. The response is returned by value, so it outlives the reply.
    static Json::JsonObject Expect(RawClient& client, Member& who, const std::string& path,
                                   const std::string& body) {
        const Reply reply = client.Call(who.device, path, body);
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr) << path << " " << body;
        return reply.Response();
    }

    // The text in more is placed before the closing brace as it stands, so it must begin with a
    // comma: for user 7 and R"(,"isAccept":true)" the body is {"userNo":7,"isAccept":true}.
    static std::string UserNo(const Member& other, const std::string& more = "") {
        return R"({"userNo":)" + std::to_string(other.userNo) + more + "}";
    }

    // Friendship takes both sides: the first member applies and the second accepts, naming the
    // applicant.
    void Befriend(RawClient& client, Member& from, Member& to) {
        Expect(client, from, "friend/apply", UserNo(to));
        Expect(client, to, "friend/reply", UserNo(from, R"(,"isAccept":true)"));
    }

    // The text in items goes between the brackets of the list: empty for a play without items, or
    // a quoted item id. Only the start names the items and the finish does not, so the server has
    // to remember them from one call to the other.
    void ClearFirstStage(RawClient& client, Member& who, const std::string& items) {
        const std::string stage = R"("stagemapId":"stagemap_001","stageId":"stage_001_01")";
        Expect(
            client, who, "puzzle/startGame",
            "{" + stage + R"(,"deckNo":1,"puzzleItemList":[)" + items + R"(],"supportUserNo":0})");
        clock.Advance(60);
        Expect(client, who, "puzzle/finishGame",
               "{" + stage +
                   R"(,"score":20000,"bossPoint":0,"coin":0,"combo":1,"skill":0,)"
                   R"("supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
                   R"("fuboList":[{"fuboId":"chara_card_001_01","score":20000,)"
                   R"("eraseList":[{"size":5,"qty":20}]}],"chainList":[],"chestList":[]})");
    }

    // "stageId: nickname level icon title used", one line per friend listed, in order.
    static std::vector<std::string> FriendLines(RawClient& client, Member& who) {
        // The friends are read through the same call the client makes for the map, and the lines
        // follow the order of the answer, so a comparison checks the order as well.
        const Json::JsonObject answer =
            Expect(client, who, "stageMap/info", R"({"stagemapId":"stagemap_001"})");
        std::vector<std::string> lines;
        const Json::JsonObject* map = ObjectAt(answer, "stageFriendInfoMap");
        EXPECT_NE(map, nullptr) << "always sent, empty when no friend cleared a stage";
        // The check above records a failure without leaving the function, so a missing map has to
        // be caught here before it is read.
        if (map == nullptr) {
            return lines;
        }
        for (const auto& [stageId, value] : map->members) {
            for (const Json::JsonValue& row : *value.As<Json::JsonArray>()) {
                const Json::JsonObject& info = *row.As<Json::JsonObject>();
                // A row without this flag reads as "none", the same as false.
                const Json::JsonValue* used = info.Find("isPuzzleItemUsed");
                lines.push_back(stageId + ": " + TextAt(info, "nicknameText").value_or("?") + " " +
                                std::to_string(IntegerAt(info, "level").value_or(0)) + " [" +
                                TextAt(info, "profielIconId").value_or("?") + "] [" +
                                TextAt(info, "profielTitleMsgId").value_or("?") + "] " +
                                (used && *used->As<bool>() ? "used" : "none"));
            }
        }
        return lines;
    }

    TempFolder data;
    TestClock clock;
};

TEST_F(StageFriendTest, AStageListsTheFriendsWhoClearedItAndKeepsThemOverARestart) {
    // The members are declared outside the block so that the same players can go on calling after
    // the restart.
    Member self;
    Member early;
    Member later;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        self = Join(*server, client, "Self");
        early = Join(*server, client, "Early");
        later = Join(*server, client, "Later");
        // The stranger clears the stage as well but befriends nobody, so a list of everyone who
        // cleared it would show one line too many.
        Member stranger = Join(*server, client, "Stranger");
        EXPECT_TRUE(FriendLines(client, self).empty());

        Expect(client, later, "profile/profileIcon/change",
               R"({"profileIconId":"p_icon_scene001"})");
        Expect(client, later, "profile/profileTitle/change",
               R"({"profileTitleId":"G_profile_title_0002"})");
        // One friendship is applied for by the other player and one by Self, and both must show
        // up, whichever side asked.
        Befriend(client, early, self);
        Befriend(client, self, later);
        // Later clears the stage before Early, yet Early is expected first below, so the rows
        // cannot be in the order of the clears.
        ClearFirstStage(client, later, "");
        ClearFirstStage(client, early, R"("puzzle_item_score")");
        ClearFirstStage(client, stranger, "");
        // A second clear does not change what the first clear's play used.
        ClearFirstStage(client, early, "");
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(FriendLines(client, self),
              (std::vector<std::string>{"stage_001_01: Early 1 [] [] used",
                                        "stage_001_01: Later 1 [p_icon_scene001] "
                                        "[G_profile_title_0002] none"}))
        << "the friendships' order; the stranger and the uncleared stage 2 are left out";
    Expect(client, self, "friend/remove", UserNo(early));
    // The line left is Later's: ending one friendship leaves the other as it was.
    EXPECT_EQ(FriendLines(client, self).size(), 1u) << "an ended friendship takes its friend off";
    EXPECT_TRUE(FriendLines(client, early).empty()) << "the other side too";
}

}  // namespace
}  // namespace localserver::testing
