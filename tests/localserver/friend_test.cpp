// Friends between real players: requests, replies, removal and stamina gifts keep both
// players' lists in step, within the limits, and last across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Common/Utility/DateTime.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// One signed-in player of the test and what the server knows of them.
struct Someone {
    Device device;
    std::int32_t userNo = 0;
    std::string customerId;
};

// Every test gets a server of its own, started without a data folder, so the players it signs up
// are the ones the server knows. Tests speak to it as the game does, through signed-in devices,
// and reach past the API just to learn numbers or count presents.
class FriendTest : public ::testing::Test {
protected:
    // The clock goes to the server when it starts and can't be swapped later, so a fixture that
    // needs to move time has to hand its own clock in here.
    explicit FriendTest(GameApi::Clock clock = GameApi::SystemClock)
        : server(StartServer({}, std::move(clock))), client(*server) {}

    // Signing up yields just the device. The user number and the shown id that other players use
    // are read from the server's own player record, looked up by device id.
    Someone SignUp() {
        Someone someone{client.SignUp(), 0, {}};
        server->Api().WithPlayer(someone.device.deviceId, [&](const Player& player) {
            someone.userNo = player.userNo;
            someone.customerId = player.customerId;
        });
        return someone;
    }

    // A friend rule that says no still answers normally, with a responseCode. An "error" in the
    // common part means the request itself was refused, which fails the test here. The check is an
    // EXPECT because ASSERT can't be used in a function that returns a value. The response is
    // returned as a copy, since the reply ends with this call.
    Json::JsonObject Ask(Someone& who, const std::string& path, const std::string& body = "{}") {
        const Reply reply = client.Call(who.device, path, body);
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr) << path << " " << body;
        return reply.Response();
    }

    // An answer without a responseCode gives "", which matches none of the codes the tests expect,
    // so it shows up as an ordinary mismatch.
    std::string Code(Someone& who, const std::string& path, const Someone& other) {
        return TextAt(Ask(who, path, UserNoBody(other)), "responseCode").value_or("");
    }

    static std::string UserNoBody(const Someone& other) {
        return R"({"userNo":)" + std::to_string(other.userNo) + "}";
    }

    static std::string ReplyBody(const Someone& other, bool isAccept) {
        return R"({"userNo":)" + std::to_string(other.userNo) + R"(,"isAccept":)" +
               (isAccept ? "true" : "false") + "}";
    }

    // The user numbers of a list in an answer.
    std::vector<std::int32_t> Listed(Someone& who, const std::string& path,
                                     const std::string& key) {
        // A missing list reads like an empty one, and a row without a number reads as 0, so a
        // malformed row still shows in the comparison.
        std::vector<std::int32_t> userNos;
        // The answer needs a name of its own: the list pointer below points into it.
        const Json::JsonObject answer = Ask(who, path);
        if (const Json::JsonArray* list = ArrayAt(answer, key)) {
            for (const Json::JsonValue& row : *list) {
                userNos.push_back(static_cast<std::int32_t>(
                    IntegerAt(*row.As<Json::JsonObject>(), "userNo").value_or(0)));
            }
        }
        return userNos;
    }

    std::vector<std::int32_t> Friends(Someone& who) {
        return Listed(who, "friend/list", "friendList");
    }

    // The roles matter: a asks, so it is b who replies, and the reply names a. The ASSERTs leave
    // this helper alone; the calling test goes on after a failure.
    void BecomeFriends(Someone& a, Someone& b) {
        ASSERT_EQ(Code(a, "friend/apply", b), "success");
        ASSERT_EQ(TextAt(Ask(b, "friend/reply", ReplyBody(a, true)), "responseCode"), "success");
    }

    // Must stay above the client, which is built from *server. Members are destroyed in reverse
    // order, so the client also goes before the server does.
    std::unique_ptr<Server> server;
    RawClient client;
};

using Numbers = std::vector<std::int32_t>;

TEST_F(FriendTest, ARequestAnAcceptanceAndARemovalKeepBothListsInStep) {
    Someone a = SignUp();
    Someone b = SignUp();

    // The search takes the id shown to players, not the user number that the other friend calls
    // take.
    const Json::JsonObject found =
        Ask(a, "friend/search", R"({"playerId":")" + b.customerId + R"("})");
    EXPECT_EQ(TextAt(found, "responseCode"), "success");
    // Two players exist here, and a is offered b alone: nobody is recommended to themselves.
    EXPECT_EQ(Listed(a, "friend/recommendedUserList", "userList"), Numbers{b.userNo});
    ASSERT_EQ(Code(a, "friend/apply", b), "success");

    EXPECT_EQ(Listed(a, "friend/requestingList", "requestingList"), Numbers{b.userNo});
    EXPECT_EQ(Listed(b, "friend/requestedList", "requestedList"), Numbers{a.userNo});
    // requestNum counts requests received and not yet answered: 1 now, and back to 0 once b has
    // replied.
    EXPECT_EQ(IntegerAt(Ask(b, "friend/info"), "requestNum"), 1);
    EXPECT_EQ(Listed(a, "friend/recommendedUserList", "userList"), Numbers{})
        << "a player asked is no longer offered";
    EXPECT_EQ(Code(a, "friend/apply", b), "already_requested");
    // Asking back does not count as accepting. The waiting request blocks a new one from either
    // side until it is answered or withdrawn.
    EXPECT_EQ(Code(b, "friend/apply", a), "already_requested") << "a request either way waits";

    EXPECT_EQ(TextAt(Ask(b, "friend/reply", ReplyBody(a, true)), "responseCode"), "success");
    EXPECT_EQ(Friends(a), Numbers{b.userNo});
    // friend/info carries the friend list too, so b's side is read through the other path that
    // shows it.
    EXPECT_EQ(Listed(b, "friend/info", "friendList"), Numbers{a.userNo});
    EXPECT_EQ(Listed(a, "friend/requestingList", "requestingList"), Numbers{});
    EXPECT_EQ(IntegerAt(Ask(b, "friend/info"), "requestNum"), 0);

    // What arrives too late answers what happened meanwhile.
    const struct {
        Someone* who;
        const char* path;
        Someone* other;
        const char* code;
    } late[] = {
        {&a, "friend/apply", &b, "already_friend"},
        {&a, "friend/cancelRequest", &b, "already_registered"},
        {&b, "friend/remove", &a, "success"},
        {&a, "friend/remove", &b, "already_removed"},
        {&a, "friend/sendStamina", &b, "user_is_not_friend"},
    };
    // The rows run in order and build on each other. The first two need the friendship in place,
    // the third ends it from b's side, and the last two check what a is told after that.
    for (const auto& row : late) {
        EXPECT_EQ(Code(*row.who, row.path, *row.other), row.code) << row.path;
    }
    // One removal by b has to clear both lists, though a's own attempt was answered with
    // already_removed.
    EXPECT_EQ(Friends(a), Numbers{});
    EXPECT_EQ(Friends(b), Numbers{});
}

TEST_F(FriendTest, ASearchFindsOthersByShownIdOrNameAndRefusesOneself) {
    Someone a = SignUp();
    Someone b = SignUp();
    // Joins the code and the number of users found, as in "success 1". The list is read without a
    // null check, so a refused search must still carry an empty userList. The text goes into the
    // JSON as it is and so may hold no double quote or backslash.
    const auto search = [&](const std::string& text) {
        const Json::JsonObject answer = Ask(a, "friend/search", R"({"playerId":")" + text + "\"}");
        return TextAt(answer, "responseCode").value_or("") + " " +
               std::to_string(ArrayAt(answer, "userList")->size());
    };
    EXPECT_EQ(search(b.customerId), "success 1");
    EXPECT_EQ(search(a.customerId), "cannot_apply_myself 0");
    EXPECT_EQ(search(""), "user_not_found 0");
    // Quotes in the search text are matched as plain characters. If they reached the query as SQL,
    // the condition would hold for every player.
    EXPECT_EQ(search("0' OR '1'='1"), "user_not_found 0");
    EXPECT_EQ(Code(a, "friend/apply", a), "cannot_apply_myself");
    // Only the user number goes into the body, so a person with an empty device is enough to name
    // somebody unknown.
    EXPECT_EQ(Code(a, "friend/apply", Someone{{}, 999999, ""}), "user_not_found");
    // Called directly because Ask would fail the test on an error. A user number of the wrong type
    // is a refused request, not a friend rule's answer.
    EXPECT_NE(
        ObjectAt(client.Call(a.device, "friend/apply", R"({"userNo":"x"})").Common(), "error"),
        nullptr);
}

TEST_F(FriendTest, RefusingAndWithdrawingEndTheRequestForBoth) {
    Someone a = SignUp();
    Someone b = SignUp();
    ASSERT_EQ(Code(a, "friend/apply", b), "success");
    EXPECT_EQ(Code(a, "friend/cancelRequest", b), "success");
    EXPECT_EQ(Listed(b, "friend/requestedList", "requestedList"), Numbers{});
    // Accepting after the withdrawal must not make them friends, even though b may still have the
    // request on screen.
    EXPECT_EQ(TextAt(Ask(b, "friend/reply", ReplyBody(a, true)), "responseCode"),
              "request_canceled");

    // The same pair can start again, so a withdrawn request leaves nothing behind that would
    // answer already_requested.
    ASSERT_EQ(Code(a, "friend/apply", b), "success");
    EXPECT_EQ(TextAt(Ask(b, "friend/reply", ReplyBody(a, false)), "responseCode"), "success");
    // A refused request is gone for its sender as well, and withdrawing it gives the same code as
    // replying to a withdrawn one.
    EXPECT_EQ(Code(a, "friend/cancelRequest", b), "request_canceled");
    EXPECT_EQ(Friends(b), Numbers{});
}

TEST_F(FriendTest, TheLimitsAnswerTheirCodesAndABatchAcceptsWhatFits) {
    Someone hub = SignUp();
    std::vector<Someone> others;
    // friendNumMax (30) and one more.
    for (int i = 0; i < 31; ++i) {
        others.push_back(SignUp());
        ASSERT_EQ(Code(others.back(), "friend/apply", hub), "success");
    }
    std::string all;
    for (const Someone& other : others) {
        all += (all.empty() ? "" : ",") + std::to_string(other.userNo);
    }
    // Accepts all 31 requests in one call. The flag says whether the player has already seen the
    // warning and wants to go on.
    const auto batch = [&](bool ignoreWarning) {
        return Ask(hub, "friend/replyBatch",
                   R"({"userNoList":[)" + all + R"(],"isAccept":true,"isIgnoreWarning":)" +
                       (ignoreWarning ? "true" : "false") + "}");
    };
    // 31 requests do not fit into 30 free slots, so the first call changes nothing and returns no
    // accepted numbers.
    const Json::JsonObject warned = batch(false);
    EXPECT_EQ(TextAt(warned, "responseCode"), "warn_not_enough_friend_slot");
    EXPECT_TRUE(ArrayAt(warned, "userNoList")->empty());
    EXPECT_EQ(Friends(hub).size(), 0u) << "a warning changes nothing";

    // The second call fills the slots in the order of the list: the first 30 become friends, and
    // the 31st request stays waiting.
    const Json::JsonObject partly = batch(true);
    EXPECT_EQ(TextAt(partly, "responseCode"), "warn_accept_part_of_request");
    EXPECT_EQ(ArrayAt(partly, "userNoList")->size(), 30u);
    EXPECT_EQ(Friends(hub).size(), 30u);
    EXPECT_EQ(Friends(others.front()), Numbers{hub.userNo});
    EXPECT_EQ(Listed(hub, "friend/requestedList", "requestedList"), Numbers{others.back().userNo});

    EXPECT_EQ(TextAt(Ask(hub, "friend/reply", ReplyBody(others.back(), true)), "responseCode"),
              "friend_num_max_over");
    Someone late = SignUp();
    // The code tells whose list is full: target_friend_num_over when it is the other player's,
    // friend_num_max_over when it is one's own.
    EXPECT_EQ(Code(late, "friend/apply", hub), "target_friend_num_over");
    EXPECT_EQ(Code(hub, "friend/apply", late), "friend_num_max_over");

    // Requests outstanding: 30 sent, the next refused.
    for (int i = 0; i < 30; ++i) {
        // The refused request to the hub does not count, so these 30 are the whole of what this
        // player has outstanding.
        Someone asked = SignUp();
        ASSERT_EQ(Code(late, "friend/apply", asked), "success");
    }
    // This player has no friends and was not asked before, which leaves the sender's own limit as
    // the reason for the refusal.
    EXPECT_EQ(Code(late, "friend/apply", others.back()), "friend_request_num_over");
}

class FriendStaminaTest : public FriendTest {
protected:
    FriendStaminaTest() : FriendTest(clock.Reader()) {}
    // Static because the base class is built before the members of this one, and its constructor
    // already needs the clock. The time therefore carries over between tests of this fixture.
    static inline TestClock clock;
};

TEST_F(FriendStaminaTest, StaminaGoesOncePerFriendAndServerDayIntoThePresentBox) {
    Someone a = SignUp();
    Someone b = SignUp();
    BecomeFriends(a, b);
    const Json::JsonObject sent = Ask(a, "friend/sendStamina", UserNoBody(b));
    EXPECT_EQ(TextAt(sent, "responseCode"), "success");
    ASSERT_NE(ObjectAt(sent, "presentItemData"), nullptr);
    EXPECT_EQ(TextAt(*ObjectAt(sent, "presentItemData"), "itemType"), "heart");
    EXPECT_EQ(Code(a, "friend/sendStamina", b), "cannot_send_stamina_today");
    const Json::JsonObject list = Ask(a, "friend/list");
    // The first row is b, the one friend a has.
    const Json::JsonObject* row = ArrayAt(list, "friendList")->front().As<Json::JsonObject>();
    const bool* isSent = row->Find("isSentStamina")->As<bool>();
    EXPECT_TRUE(isSent != nullptr && *isSent);
    EXPECT_EQ(Code(b, "friend/sendStamina", a), "success") << "each way counts on its own";

    // The server day ends at the next day's start that friend/info names.
    const auto nextDate = Zavel::Common::Utility::DateTime::Parse(
        TextAt(Ask(a, "friend/info"), "nextDate").value_or(""));
    ASSERT_TRUE(nextDate);
    // Goes to one millisecond before the day ends. With 5000 ms left, 4999 ms are passed on as
    // 4.999 seconds, and the step of 0.001 below crosses the boundary.
    clock.Advance(static_cast<double>(nextDate->UnixMilliseconds() - clock.Reader()() - 1) /
                  1000.0);
    EXPECT_EQ(Code(a, "friend/sendStamina", b), "cannot_send_stamina_today");
    clock.Advance(0.001);
    EXPECT_EQ(Code(a, "friend/sendStamina", b), "success");

    std::size_t presents = 0;
    server->Api().WithPlayer(b.device.deviceId, [&](const Player& player) {
        for (const Json::JsonValue& present : *ArrayAt(player.belongings, "presentBox")) {
            // Adds 1 for each present with this reason. The two sends that went through count; the
            // two refused ones must have left nothing, and b's own gift lies in a's box.
            presents += TextAt(*present.As<Json::JsonObject>(), "reasonMsgId") ==
                        "G_present_reason_friend_stamina";
        }
    });
    EXPECT_EQ(presents, 2u) << "beside the fixture's gifts";
}

TEST(FriendPersistenceTest, FriendsAndRequestsLastAcrossARestart) {
    TempFolder data;
    Device a;
    Device b;
    std::int32_t aNo = 0;
    std::int32_t bNo = 0;
    {
        // The block ends this server before the next one opens the same folder, so what is seen
        // later was read from storage and not from memory. The devices are declared outside
        // because they must outlive it.
        auto server = StartServer(data.Path());
        RawClient client(*server);
        a = client.SignUp();
        b = client.SignUp();
        server->Api().WithPlayer(a.deviceId, [&](const Player& p) { aNo = p.userNo; });
        server->Api().WithPlayer(b.deviceId, [&](const Player& p) { bNo = p.userNo; });
        client.Call(a, "friend/apply", R"({"userNo":)" + std::to_string(bNo) + "}");
    }
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        // The device signed up on the first server is still accepted, and the reply finds the
        // request made there.
        const Reply replied = client.Call(
            b, "friend/reply", R"({"userNo":)" + std::to_string(aNo) + R"(,"isAccept":true})");
        EXPECT_EQ(TextAt(replied.Response(), "responseCode"), "success");
    }
    // A third start reads the friendship that the second server stored.
    auto server = StartServer(data.Path());
    RawClient client(*server);
    const Reply answer = client.Call(a, "friend/list");
    const Json::JsonArray* list = ArrayAt(answer.Response(), "friendList");
    // Checked with ASSERT because the next line takes the first row.
    ASSERT_TRUE(list != nullptr && list->size() == 1u);
    EXPECT_EQ(IntegerAt(*list->front().As<Json::JsonObject>(), "userNo"), bNo);
}

}  // namespace
}  // namespace localserver::testing
