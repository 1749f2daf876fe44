// The per-device player across calls: sign-up, sessions, what later calls see, re-sends and
// the take-over.
#include <gtest/gtest.h>

#include "tests/localserver/test_server.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Each test gets a fixture of its own, and with it a new server, so user numbers start at 100001
// again and no test sees another's players. The helpers read the common part of an answer, where
// errors and the player's record travel.
class PlayerTest : public ::testing::Test {
protected:
    // Nullopt means no error, but also an error that has no code.
    std::optional<std::string> ErrorCode(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "code") : std::nullopt;
    }
    std::optional<std::string> ErrorProcess(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "process") : std::nullopt;
    }
    // Always gives an object to read from: if the record is missing, the test is marked failed and
    // goes on with an empty one. The result may point into `reply`, so keep the reply in a
    // variable while using it.
    const Json::JsonObject& UserData(const Reply& reply) {
        static const Json::JsonObject empty;
        const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
        EXPECT_NE(data, nullptr);
        return data != nullptr ? *data : empty;
    }

    // The order of these three matters. Members are built from top to bottom and destroyed in
    // reverse, so the clock is there before the server that reads it, and the server before the
    // client that refers to it. Time stands still until a test advances it.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
};

// Walks the sign-up call by call: user/first hands out an id, user/registration makes a player of
// it and gives a token, user/login replaces that token. The consent to the terms comes last, since
// it needs the session.
TEST_F(PlayerTest, SignUpGivesATokenAndTheFullRecord) {
    Device device;
    const Reply first = client.Call(device, "user/first");
    const std::string deviceId = TextAt(first.Response(), "deviceId").value_or("");
    ASSERT_EQ(deviceId.size(), 36u);

    const Reply registration =
        client.Call(device, "user/registration", "{\"deviceId\":\"" + deviceId + "\"}");
    ASSERT_FALSE(ErrorCode(registration));
    const auto token = TextAt(registration.Response(), "token");
    ASSERT_TRUE(token);
    // The token comes twice, in the response and in the common part, and both must be the same.
    EXPECT_EQ(TextAt(registration.Common(), "token"), token);
    EXPECT_EQ(IntegerAt(UserData(registration), "userNo"), 100001);
    EXPECT_EQ(TextAt(UserData(registration), "customerId")->size(), 10u);
    EXPECT_EQ(TextAt(UserData(registration), "currentIntroductionProgress"), "initialized");

    // Registration took the id from its body; from here on the device sends it in the common part
    // of its calls.
    device.deviceId = deviceId;
    const Reply login = client.Call(device, "user/login");
    ASSERT_FALSE(ErrorCode(login));
    EXPECT_NE(TextAt(login.Common(), "token"), token) << "each sign-in issues a new token";
    EXPECT_NE(ObjectAt(login.Common(), "msgMast"), nullptr);
    EXPECT_EQ(TextAt(*ObjectAt(login.Common(), "badgeMap"), "presentbox"), "3")
        << "the fixture's gifts wait in the box";
    EXPECT_NE(ObjectAt(login.Response(), "requiredToAgreeLicense"), nullptr);
    EXPECT_FALSE(*login.Response().Find("hasAgreedLicenseVersion")->As<bool>());

    // Terms other than the current ones are refused and leave the consent asked for.
    EXPECT_EQ(ErrorCode(client.Call(device, "license/agree", R"({"version":2})")), "S1101");
    EXPECT_NE(ObjectAt(client.Call(device, "user/login").Response(), "requiredToAgreeLicense"),
              nullptr);
    EXPECT_FALSE(ErrorCode(client.Call(device, "license/agree", R"({"version":1})")));
    const Reply again = client.Call(device, "user/login");
    // Once agreed, the field is still in the answer, but null instead of an object.
    EXPECT_TRUE(again.Response().Find("requiredToAgreeLicense")->IsNull());
    EXPECT_TRUE(*again.Response().Find("hasAgreedLicenseVersion")->As<bool>());
}

// An id that was never issued and one already used are refused with the same code. The second
// registration is a new call with the next retry key, so it is judged afresh and not answered as a
// re-send.
TEST_F(PlayerTest, RegistrationNeedsAnIssuedDeviceIdOnce) {
    Device device;
    EXPECT_EQ(ErrorCode(client.Call(device, "user/registration", R"({"deviceId":"made-up"})")),
              "S1003");
    const Reply first = client.Call(device, "user/first");
    const std::string body = "{\"deviceId\":\"" + *TextAt(first.Response(), "deviceId") + "\"}";
    EXPECT_FALSE(ErrorCode(client.Call(device, "user/registration", body)));
    EXPECT_EQ(ErrorCode(client.Call(device, "user/registration", body)), "S1003");
}

TEST_F(PlayerTest, SessionPathsNeedTheCurrentToken) {
    Device device = client.SignUp();
    // The right device id without a token. Starting at 100 keeps its retry keys away from those
    // the sign-up used.
    Device stranger{device.deviceId, std::nullopt, 100};
    EXPECT_EQ(ErrorProcess(client.Call(stranger, "setting/info")), "TOP");
    stranger.token = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(ErrorCode(client.Call(stranger, "setting/info")), "S1001");
    EXPECT_FALSE(ErrorCode(client.Call(device, "setting/info")));

    const auto log = server->Log().EntriesFor("setting/info");
    // Refused calls are logged too, in the order sent: no token, a wrong one, the player's own.
    // The count must hold before the entries are indexed.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].tokenState, "null");
    EXPECT_EQ(log[1].tokenState, "invalid");
    EXPECT_EQ(log[2].tokenState, "valid");
}

TEST_F(PlayerTest, LoginOfAnUnknownDeviceAsksTheClientToForgetIt) {
    Device device{"4f6c0c5e-0000-4000-8000-000000000000", std::nullopt, 0};
    const Reply reply = client.Call(device, "user/login");
    EXPECT_EQ(ErrorProcess(reply), "MIGRATION");
    // Looked up directly, because UserData would mark the test failed for the very absence wanted
    // here.
    EXPECT_EQ(reply.Common().Find("userData"), nullptr);
}

TEST_F(PlayerTest, LaterCallsSeeWhatEarlierOnesSaved) {
    Device device = client.SignUp();
    const Reply named = client.Call(
        device, "introduction/save",
        R"({"saveProgress":"name_inputed","playerName":"ザベル","puzzleResultScore":0})");
    EXPECT_TRUE(*ObjectAt(named.Response(), "changeNameResult")->Find("success")->As<bool>());
    EXPECT_EQ(TextAt(UserData(named), "nickName"), "ザベル");

    // Without this start the clear below would be refused with S3001, as no tutorial play would be
    // open.
    client.Call(device, "puzzle/introduction/startGame", "{}");
    // A score needs time since the start. At 1,000,000 points a second, 60 seconds allow far more
    // than the 12345 saved next; with no time passed it would be refused.
    clock.Advance(60);  // the tutorial's minute
    client.Call(device, "introduction/save",
                R"({"saveProgress":"puzzle_cleared","playerName":"","puzzleResultScore":12345})");
    // A step back is not taken.
    client.Call(device, "introduction/save",
                R"({"saveProgress":"name_inputed","playerName":"ばかもの","puzzleResultScore":0})");

    const Reply data = client.Call(device, "introduction/data");
    const Json::JsonObject* intro = ObjectAt(data.Response(), "introductionData");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(TextAt(*intro, "currentProgress"), "puzzle_cleared");
    // Two later saves carried other names, an empty one with the clear and another with the step
    // back. Neither replaced the first.
    EXPECT_EQ(TextAt(*intro, "playerName"), "ザベル");
    EXPECT_EQ(IntegerAt(*intro, "puzzleResultScore"), 12345);
    EXPECT_EQ(TextAt(UserData(data), "currentIntroductionProgress"), "puzzle_cleared");

    // Looks at the stored player itself, past the answers. The result is checked as well, because
    // the expectation in the lambda says nothing if the lambda is never run.
    bool found = server->Api().WithPlayer(
        device.deviceId, [](const Player& player) { EXPECT_EQ(player.nickName, "ザベル"); });
    EXPECT_TRUE(found);
}

// Tries the start at each step in turn: refused before the name, accepted after the name and again
// after a clear, which is a retry, and refused once the download has begun.
TEST_F(PlayerTest, TheTutorialPlayStartsOnlyBetweenTheNameAndTheDownload) {
    Device device = client.SignUp();
    auto start = [&] { return client.Call(device, "puzzle/introduction/startGame", "{}"); };
    auto save = [&](const char* progress) {
        client.Call(device, "introduction/save",
                    std::string(R"({"saveProgress":")") + progress +
                        R"(","playerName":"ザベル","puzzleResultScore":0})");
    };
    EXPECT_TRUE(ErrorCode(start()).has_value()) << "refused: no name yet";
    // The rounds depend on each other. The start made in the first opens the play that the second
    // round's "puzzle_cleared" closes, and its score of 0 needs no time on the clock.
    for (const char* progress : {"name_inputed", "puzzle_cleared"}) {
        save(progress);
        const Reply reply = start();
        EXPECT_EQ(ErrorCode(reply), std::nullopt) << progress;
        EXPECT_EQ(IntegerAt(reply.Response(), "conditionScore"), 10000) << "the tutorial's target";
        EXPECT_GT(IntegerAt(reply.Response(), "puzzleSecond").value_or(0), 0);
    }
    save("download_started");
    EXPECT_TRUE(ErrorCode(start()).has_value()) << "refused: the tutorial is behind the player";
}

// Goes through the whole introduction on one player, so each check builds on the step saved before
// it. Refused saves are mixed in to show that they leave the progress where it was.
TEST_F(PlayerTest, TheIntroductionMovesOnlyByItsSteps) {
    Device device = client.SignUp();
    // Gives the error code, or nullopt when the step was taken.
    const auto save = [&](const char* progress, std::int64_t score = 0) {
        return ErrorCode(client.Call(device, "introduction/save",
                                     std::string(R"({"saveProgress":")") + progress +
                                         R"(","playerName":"ザベル","puzzleResultScore":)" +
                                         std::to_string(score) + "}"));
    };
    const auto progress = [&] {
        const Reply data = client.Call(device, "introduction/data");
        const Json::JsonObject* intro = ObjectAt(data.Response(), "introductionData");
        return intro != nullptr ? TextAt(*intro, "currentProgress").value_or("") : "";
    };
    const auto start = [&] {
        return ErrorCode(client.Call(device, "puzzle/introduction/startGame", "{}"));
    };
    ASSERT_EQ(save("name_inputed"), std::nullopt);
    EXPECT_EQ(save("download_started"), "S1003") << "no download before the tutorial";
    EXPECT_EQ(save("puzzle_cleared", 100), "S3001") << "no clear without a tutorial play";
    EXPECT_EQ(progress(), "name_inputed");

    // The bound: no more than 50 sizes a second at 20,000 since the start, and no more than
    // the target (10,000) and one whole time (60 s and 30 beyond the clock) of them.
    ASSERT_EQ(start(), std::nullopt);
    // Zero seconds times 1,000,000 points allow 0, so even a single point is too much.
    EXPECT_EQ(save("puzzle_cleared", 1), "S3002") << "nothing is erased in no time";
    clock.Advance(10);
    // One point above the bound: 10 s x 50 x 20,000 = 10,000,000. The refusal does not use up the
    // play, so the next save can still close it without a new start.
    EXPECT_EQ(save("puzzle_cleared", 10'000'001), "S3002");
    ASSERT_EQ(save("puzzle_cleared", 10'000'000), std::nullopt) << "what ten seconds can score";
    ASSERT_EQ(start(), std::nullopt);
    clock.Advance(600);  // restarts, each of a whole time
    // After 600 seconds the rate alone would allow 600,000,000, so the other limit decides: 90 s x
    // 1,000,000 + the target of 10,000 = 90,010,000. This is one point above it.
    EXPECT_EQ(save("puzzle_cleared", 90'010'001), "S3002");
    // A negative score gets the same code as one that is too high.
    EXPECT_EQ(save("puzzle_cleared", -1), "S3002");
    EXPECT_EQ(progress(), "puzzle_cleared") << "a refused clear keeps the saved one";
    ASSERT_EQ(save("puzzle_cleared", 90'010'000), std::nullopt);
    EXPECT_EQ(progress(), "puzzle_cleared");
    // The accepted clear closed the play. The code is therefore S3001, for no open play, and not
    // S3002, although 500 would be within the bound.
    EXPECT_EQ(save("puzzle_cleared", 500), "S3001") << "one clear per tutorial play";

    // A retry plays again and saves its own score.
    ASSERT_EQ(start(), std::nullopt);
    clock.Advance(60);
    // Far lower than the 90,010,000 saved before, and still accepted: a retry does not have to
    // beat the earlier score.
    ASSERT_EQ(save("puzzle_cleared", 500), std::nullopt);
    EXPECT_EQ(save("download_finished"), "S1003") << "the download's end follows its start";
    EXPECT_EQ(save("completed"), "S1003");
    ASSERT_EQ(save("download_started"), std::nullopt);
    // Only the repeated step is tolerated; a step further ahead is refused, as the two lines above
    // show.
    EXPECT_EQ(save("download_started"), std::nullopt) << "a step sent again stays";
    ASSERT_EQ(save("download_finished"), std::nullopt);
    ASSERT_EQ(save("completed"), std::nullopt);
    EXPECT_EQ(progress(), "completed");
}

TEST_F(PlayerTest, NamesWithNgWordsOrTooLongAreRefused) {
    Device device = client.SignUp();
    // One name for each reason to refuse: a forbidden word, 13 characters, which is too long, and
    // nothing at all.
    for (const char* name : {"ばかもの", "とてもながいなまえですよね", ""}) {
        const Reply reply =
            client.Call(device, "introduction/save",
                        std::string(R"({"saveProgress":"name_inputed","playerName":")") + name +
                            R"(","puzzleResultScore":0})");
        // The refusal is told by the `success` flag in the response, and the step is not taken
        // either, so the player is still at "initialized".
        EXPECT_FALSE(*ObjectAt(reply.Response(), "changeNameResult")->Find("success")->As<bool>())
            << name;
        EXPECT_EQ(TextAt(UserData(reply), "currentIntroductionProgress"), "initialized");
    }
}

// The second call is a new one, not a re-send, so it is the flag stored with the player that holds
// back the reward, not the memory of answers.
TEST_F(PlayerTest, TutorialAdviceSetsItsFlagAndRewardsOnce) {
    Device device = client.SignUp();
    const Reply first = client.Call(device, "tutorial/advice", R"({"adviceId":"tutorial_002"})");
    const Json::JsonValue* rewards = first.Response().Find("rewards");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->As<Json::JsonArray>()->size(), 1u);
    EXPECT_EQ(IntegerAt(UserData(first), "freeFuboGem"), 60);
    const Json::JsonObject* values = ObjectAt(UserData(first), "userValues");
    ASSERT_NE(values, nullptr);
    // The flag is a number in a list: "tutorial_002" leaves 2 in it.
    EXPECT_EQ(ToJsonText(*values->Find("Tutorial")), "[2]");

    const Reply second = client.Call(device, "tutorial/advice", R"({"adviceId":"tutorial_002"})");
    // Repeating the advice is no error; it is answered with an empty list, and the gems stay at
    // 60.
    EXPECT_TRUE(second.Response().Find("rewards")->As<Json::JsonArray>()->empty());
    EXPECT_EQ(IntegerAt(UserData(second), "freeFuboGem"), 60);
    EXPECT_EQ(ErrorCode(client.Call(device, "tutorial/advice", R"({"adviceId":"nope"})")), "S1003");
}

TEST_F(PlayerTest, AReSentCallIsAnsweredAgainWithoutActingTwice) {
    Device device = client.SignUp();
    // Sealed once and sent twice, so both sendings carry the same retry key. Two uses of Call
    // would count as two requests.
    const Envelope envelope =
        client.Seal(device.NextCommonJson(), R"({"adviceId":"tutorial_001"})");
    const Reply first = client.Send("tutorial/advice", envelope);
    const Reply again = client.Send("tutorial/advice", envelope);
    // Equal texts show that the first answer was given again: carried out anew, the call would
    // find the flag set and answer with empty rewards.
    EXPECT_EQ(ToJsonText(Object(*first.answer)), ToJsonText(Object(*again.answer)));
    server->Api().WithPlayer(device.deviceId,
                             [](const Player& player) { EXPECT_EQ(player.freeFuboGem, 60); });
}

// The answer kept for a player must not be pushed out by traffic that has nothing to do with that
// player.
TEST_F(PlayerTest, AReSentCallGetsItsFirstAnswerAfterManyCallsOfOthers) {
    Device device = client.SignUp();
    const Envelope envelope =
        client.Seal(device.NextCommonJson(), R"({"adviceId":"tutorial_001"})");
    const Reply first = client.Send("tutorial/advice", envelope);
    // More calls of no player than the server keeps answers of such calls.
    for (int i = 0; i < 600; ++i) {
        // Goes straight to the API, without sealing, and with an empty common part, so the call
        // belongs to no player. The number in the last argument makes each request differ from the
        // others, so that none is taken for a re-send.
        server->Api().Handle("user/first", {}, {}, "other " + std::to_string(i));
    }
    const Reply again = client.Send("tutorial/advice", envelope);
    ASSERT_TRUE(first.answer && again.answer);
    EXPECT_EQ(ToJsonText(Object(*first.answer)), ToJsonText(Object(*again.answer)));
}

// Signing in is the exception to the re-send rule: the same envelope is carried out again instead
// of getting its first answer.
TEST_F(PlayerTest, AReSentLoginSignsInAfresh) {
    Device device = client.SignUp();
    const Envelope envelope = client.Seal(device.NextCommonJson(), "{}");
    const std::optional<std::string> first =
        TextAt(client.Send("user/login", envelope).Common(), "token");
    const std::optional<std::string> again =
        TextAt(client.Send("user/login", envelope).Common(), "token");
    ASSERT_TRUE(first && again);
    EXPECT_NE(*first, *again);
    // The second sign-in ended the first session, so just the latest token leads to the player.
    EXPECT_FALSE(server->Api().SessionUserNo(*first));
    EXPECT_TRUE(server->Api().SessionUserNo(*again));
}

TEST_F(PlayerTest, AReplayOfTheLastRetryKeyWithoutTheSessionGetsNothingOfThePlayers) {
    Device device = client.SignUp();
    // This answer is worth asking for again, as it holds the take-over id; the loop below tries to
    // get it without the session.
    const Reply issued = client.Call(device, "setting/migration/issue",
                                     R"({"password":"abc123","confirmPassword":"abc123"})");
    ASSERT_TRUE(TextAt(issued.Response(), "migrationId"));
    // Once with no token and once with a wrong one, as the two could take different ways through
    // the session check.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>("0123456789abcdef")}) {
        // Knows the device id and guesses the retry key of the player's last call.
        Device stranger{device.deviceId, token, device.retryKey - 1};
        const Reply replay = client.Call(stranger, "setting/migration/issue",
                                         R"({"password":"abc123","confirmPassword":"abc123"})");
        EXPECT_EQ(ErrorCode(replay), "S1001");
        EXPECT_EQ(replay.Response().Find("migrationId"), nullptr);
        // The refusal must not carry the player's record in its common part either.
        EXPECT_EQ(replay.Common().Find("userData"), nullptr);
    }

    // Signing in again issues a new token: the player's answer before is not handed out.
    const Reply login = client.Call(device, "user/login");
    // One less than the device's count, because a device counts up before it sends: if the sign-in
    // carried 7, this starts at 6 and sends 7 too.
    Device stranger{device.deviceId, std::nullopt, device.retryKey - 1};
    const Reply replay = client.Call(stranger, "user/login");
    // A sign-in needs no token, so this call may well be answered; what counts is that the token
    // differs from the one the player was given.
    EXPECT_NE(TextAt(replay.Common(), "token"), TextAt(login.Common(), "token"));
}

TEST_F(PlayerTest, AReSentRegistrationIsAnsweredAsTheFirstTime) {
    // The title flow keeps the device id only once it has registered, so the registration's
    // common part carries none.
    Device device;
    // The id is deliberately not copied into `device`, so the server has to recognise the re-send
    // without a device id in the common part.
    const Reply first = client.Call(device, "user/first");
    const std::string body = "{\"deviceId\":\"" + *TextAt(first.Response(), "deviceId") + "\"}";
    const Envelope envelope = client.Seal(device.NextCommonJson(), body);
    const Reply registered = client.Send("user/registration", envelope);
    ASSERT_FALSE(ErrorCode(registered));
    const Reply again = client.Send("user/registration", envelope);
    EXPECT_EQ(ToJsonText(Object(*again.answer)), ToJsonText(Object(*registered.answer)));
    // Still once only, for a new request.
    EXPECT_EQ(ErrorCode(client.Call(device, "user/registration", body)), "S1003");
}

// With room for 2 waiting ids, issuing a third drops the oldest: of ids 0, 1 and 2, the first can
// no longer register and the other two can.
TEST(IssuedDeviceIdTest, OnlyTheLatestWaitToRegister) {
    // Built without a server or client, because the limit, the last argument, has to be small
    // enough to reach with a few calls.
    GameApi api(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES), {}, GameApi::SystemClock, 2);
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        const auto answer = ReadJsonObject(api.Handle("user/first", {}, {}, "").answerJson);
        ids.push_back(*TextAt(*ObjectAt(answer, "response"), "deviceId"));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Json::JsonObject body;
        Put(body, "deviceId", Text(ids[i]));
        const auto answer =
            ReadJsonObject(api.Handle("user/registration", {}, body, "").answerJson);
        // True on both sides for ids 1 and 2, which register without an error, and false on both
        // for id 0, which is refused.
        EXPECT_EQ(ObjectAt(*ObjectAt(answer, "common"), "error") == nullptr, i > 0) << i;
    }
}

TEST_F(PlayerTest, RetryKeyFollowsTheHighestTheServerHasSeen) {
    Device device = client.SignUp();
    device.retryKey = 499;
    // The device counts up to 500 before sending, and the answer repeats the highest key seen so
    // far.
    EXPECT_EQ(IntegerAt(client.Call(device, "setting/info").Common(), "retryKey"), 500);
    device.retryKey = 0;  // a restarted client counts from 1 again
    // The call carries 1, but the answer stays at 500, from which the client can go on counting.
    EXPECT_EQ(IntegerAt(client.Call(device, "setting/info").Common(), "retryKey"), 500);
}

TEST_F(PlayerTest, TakeOverMovesThePlayerToANewDeviceId) {
    Device old = client.SignUp();
    // The password and its confirmation differ, so no take-over id is issued.
    EXPECT_EQ(ErrorCode(client.Call(old, "setting/migration/issue",
                                    R"({"password":"abc1","confirmPassword":"abc2"})")),
              "S2003");
    const Reply issued = client.Call(old, "setting/migration/issue",
                                     R"({"password":"abc123","confirmPassword":"abc123"})");
    const std::string migrationId = TextAt(issued.Response(), "migrationId").value_or("");
    ASSERT_FALSE(migrationId.empty());
    // The issued id can be read again later from the player's settings.
    EXPECT_EQ(TextAt(client.Call(old, "setting/info").Response(), "migrationId"), migrationId);

    Device fresh;
    // One wrong password is refused but does not spend the id: the same id works in the next call.
    EXPECT_EQ(
        ErrorCode(client.Call(fresh, "setting/migration/exe",
                              R"({"migrationId":")" + migrationId + R"(","password":"wrong1"})")),
        "S2001");
    const Reply moved =
        client.Call(fresh, "setting/migration/exe",
                    R"({"migrationId":")" + migrationId + R"(","password":"abc123"})");
    const std::string newDeviceId = TextAt(moved.Response(), "deviceId").value_or("");
    ASSERT_FALSE(newDeviceId.empty());
    EXPECT_NE(newDeviceId, old.deviceId);

    // The old device id is now answered like one the server never knew.
    EXPECT_EQ(ErrorProcess(client.Call(old, "user/login")), "MIGRATION");
    fresh.deviceId = newDeviceId;
    const Reply login = client.Call(fresh, "user/login");
    EXPECT_FALSE(ErrorCode(login));
    // The user number is unchanged: the player moved as a whole, and only the device id is new.
    EXPECT_EQ(IntegerAt(UserData(login), "userNo"), 100001);
    // Even the right password no longer helps, and the code is the same as for a wrong password.
    EXPECT_EQ(
        ErrorCode(client.Call(fresh, "setting/migration/exe",
                              R"({"migrationId":")" + migrationId + R"(","password":"abc123"})")),
        "S2001")
        << "a take-over id works once";
}

// Wrong tries are counted for the take-over id. After five of them the sixth try is refused
// although its password is right, with S2002, where a plain wrong password gives S2001.
TEST_F(PlayerTest, TakeOverIdLocksAfterRepeatedWrongPasswords) {
    Device old = client.SignUp();
    const Reply issued = client.Call(old, "setting/migration/issue",
                                     R"({"password":"abc123","confirmPassword":"abc123"})");
    const std::string id = *TextAt(issued.Response(), "migrationId");
    Device other;
    for (int i = 0; i < 5; ++i) {
        client.Call(
            other, "setting/migration/exe",
            R"({"migrationId":")" + id + R"(","password":"wrong)" + std::to_string(i) + R"("})");
    }
    EXPECT_EQ(ErrorCode(client.Call(other, "setting/migration/exe",
                                    R"({"migrationId":")" + id + R"(","password":"abc123"})")),
              "S2002");
}

}  // namespace
}  // namespace localserver::testing
