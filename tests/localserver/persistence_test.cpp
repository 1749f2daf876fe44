// Players in the players database: a server started again on the same data folder goes on
// with the same players, sessions and re-send memory.
#include <gtest/gtest.h>

#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Turns the whole player record into one text, so that a single comparison covers all its fields.
// An answer without userData gives an empty text.
std::string UserDataText(const Reply& reply) {
    const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
    return data != nullptr ? ToJsonText(Object(*data)) : "";
}

// The first server lives in the inner block and is gone before the second one opens the same
// folder. The device, the sealed call and its first answer are declared outside, as they are used
// against both.
TEST(PersistenceTest, ARestartKeepsThePlayerTheSessionAndTheResendMemory) {
    TempFolder data;
    Device device;
    Envelope sent;
    Reply firstAnswer;
    std::string userData;
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        device = client.SignUp();
        ASSERT_FALSE(ErrorCodeOf(client.Call(device, "license/agree", R"({"version":1})")));
        // The call sealed next carries 500, a number far above what a restarted client would count
        // to, so the check after the restart can tell the two apart.
        device.retryKey = 499;
        sent = client.Seal(device.NextCommonJson(), "{}");
        firstAnswer = client.Send("setting/info", sent);
        ASSERT_FALSE(ErrorCodeOf(firstAnswer));
        userData = UserDataText(firstAnswer);
    }
    auto server = StartServer(data.Path());
    RawClient client(*server);

    // The very envelope of before, not a new call with the same content: the retry key has to
    // match for the server to see a re-send.
    const Reply resent = client.Send("setting/info", sent);
    ASSERT_TRUE(resent.answer);
    EXPECT_EQ(ToJsonText(Object(*resent.answer)), ToJsonText(Object(*firstAnswer.answer)))
        << "a re-send after the restart gets its first answer";

    device.retryKey = 0;  // the client restarted too
    const Reply withSession = client.Call(device, "setting/info");
    ASSERT_FALSE(ErrorCodeOf(withSession)) << "the session token still holds";
    // This call carries 1, yet the answer says 500: the highest retry key seen was kept over the
    // restart as well.
    EXPECT_EQ(IntegerAt(withSession.Common(), "retryKey"), 500);
    EXPECT_EQ(UserDataText(withSession), userData);

    const Reply login = client.Call(device, "user/login");
    ASSERT_FALSE(ErrorCodeOf(login)) << "the same player signs in, no take-over";
    EXPECT_TRUE(*login.Response().Find("hasAgreedLicenseVersion")->As<bool>());
    EXPECT_EQ(IntegerAt(*ObjectAt(login.Common(), "userData"), "userNo"), 100001);

    // User numbers go on from the players kept, never handing one out twice.
    Device next = client.SignUp();
    EXPECT_EQ(
        IntegerAt(*ObjectAt(client.Call(next, "setting/info").Common(), "userData"), "userNo"),
        100002);
}

// At the restart the id is issued but belongs to no player yet, so it must be stored by itself for
// the registration to find it.
TEST(PersistenceTest, ADeviceIdHandedOutBeforeARestartStillRegisters) {
    TempFolder data;
    std::string deviceId;
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        Device device;
        deviceId = TextAt(client.Call(device, "user/first").Response(), "deviceId").value_or("");
    }
    auto server = StartServer(data.Path());
    RawClient client(*server);
    Device device;
    EXPECT_FALSE(ErrorCodeOf(
        client.Call(device, "user/registration", R"({"deviceId":")" + deviceId + R"("})")));
}

// Three servers in turn share one folder: the first issues the take-over id, the second carries
// the take-over out, the third sees its result. Nothing but the folder links them.
TEST(PersistenceTest, ATakeOverSurvivesARestart) {
    TempFolder data;
    std::string migrationId;
    Device old;
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        old = client.SignUp();
        migrationId = TextAt(client
                                 .Call(old, "setting/migration/issue",
                                       R"({"password":"abc123","confirmPassword":"abc123"})")
                                 .Response(),
                             "migrationId")
                          .value_or("");
        // Stops here, as an empty id would make the take-over below fail for a misleading reason.
        ASSERT_FALSE(migrationId.empty());
    }
    std::string newDeviceId;
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        Device fresh;
        newDeviceId =
            TextAt(client
                       .Call(fresh, "setting/migration/exe",
                             R"({"migrationId":")" + migrationId + R"(","password":"abc123"})")
                       .Response(),
                   "deviceId")
                .value_or("");
        ASSERT_FALSE(newDeviceId.empty());
    }
    auto server = StartServer(data.Path());
    RawClient client(*server);
    // The old device id stays refused after the restart, while the new one signs in with no token
    // at hand.
    EXPECT_EQ(ErrorCodeOf(client.Call(old, "user/login")), "S1002");
    Device fresh;
    fresh.deviceId = newDeviceId;
    EXPECT_FALSE(ErrorCodeOf(client.Call(fresh, "user/login")));
}

TEST(PersistenceTest, AMissingDataFolderIsMade) {
    TempFolder data;
    // Two levels are missing, so making just the last one would not do.
    const std::filesystem::path folder = data.Path() / "new" / "players";
    {
        auto server = StartServer(folder);
        RawClient client(*server);
        client.SignUp();
    }
    // Looked for after the block, when the server has been destroyed and is done with the file.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / kPlayersDatabase));
}

}  // namespace
}  // namespace localserver::testing
