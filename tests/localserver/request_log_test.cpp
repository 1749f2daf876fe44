// The request log: what tests may read of each call, and the secrets it never keeps.
#include <gtest/gtest.h>

#include <map>

#include "engine/crypto/digest.h"
#include "engine/crypto/hex.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Gtest builds a new fixture for each test, so every log starts empty. The server must be declared
// before the client, which is constructed from it and, as members are destroyed in reverse order,
// goes away first.
class RequestLogTest : public ::testing::Test {
protected:
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
};

TEST_F(RequestLogTest, KeepsCallsInOrderWithoutTokensOrPasswords) {
    Device device = client.SignUp();
    client.Call(device, "setting/migration/issue",
                R"({"password":"secret12","confirmPassword":"secret12"})");

    const auto log = server->Log().Entries();
    std::vector<std::string> paths;
    for (const auto& entry : log) {
        paths.push_back(entry.path);
    }
    // SignUp makes the first three calls itself; the migration call is the fourth, which is also
    // why its retryKey below is 4.
    EXPECT_EQ(paths, (std::vector<std::string>{"user/first", "user/registration", "user/login",
                                               "setting/migration/issue"}));
    const LoggedRequest& issue = log.back();
    // Both parts are optional and dereferenced below, so the test has to stop here if either is
    // missing.
    ASSERT_TRUE(issue.common && issue.body);
    EXPECT_EQ(TextAt(*issue.common, "token"), "***");
    EXPECT_EQ(TextAt(*issue.body, "password"), "***");
    EXPECT_EQ(TextAt(*issue.body, "confirmPassword"), "***");
    EXPECT_EQ(TextAt(*issue.common, "deviceId"), device.deviceId);
    EXPECT_EQ(IntegerAt(*issue.common, "retryKey"), 4);

    // Masking the parsed fields isn't enough if a header still carries the same secret, so the
    // headers of every call are searched too, sign-up included.
    for (const auto& entry : log) {
        for (const auto& [name, value] : entry.headers) {
            EXPECT_EQ(value.find("secret12"), std::string::npos);
            EXPECT_EQ(value.find(*device.token), std::string::npos);
        }
    }
}

// Only a real token is masked. A null and an empty one are logged unchanged, so a test can tell
// which of the two a client sent.
TEST_F(RequestLogTest, NullAndEmptyTokensStayAsSent) {
    Device device;
    client.Call(device, "user/first");
    device.token = "";
    client.Call(device, "user/first");
    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].common->Find("token")->IsNull());
    EXPECT_EQ(TextAt(*log[1].common, "token"), "");
    EXPECT_EQ(log[1].tokenState, "empty");
}

TEST_F(RequestLogTest, ErrorLogReportsAreKeptWithoutASession) {
    Device device;
    const Reply reply = client.Call(
        device, "client/error/log",
        R"({"errorType":"Fatal","tag":"NotHandleException","message":"message=[x]\nstackTrace=[y]"})");
    // The device never signed up and has no token, so the lack of an error shows that the report
    // is accepted without a session.
    EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    const auto log = server->Log().EntriesFor("client/error/log");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(TextAt(*log[0].body, "tag"), "NotHandleException");
    // In the raw string above, \n is a backslash and an n, which JSON reads as an escape; here it
    // is a real line break, so the log holds the parsed text.
    EXPECT_EQ(TextAt(*log[0].body, "message"), "message=[x]\nstackTrace=[y]");
}

TEST_F(RequestLogTest, KeepsTheEnvelopeHeadersOnlyAsDigests) {
    Device device;
    // Sealed and sent in two steps, unlike client.Call, so that the test has the exact header
    // texts to hash.
    const Envelope envelope = client.Seal(device.NextCommonJson(), "{}");
    client.Send("user/first", envelope);
    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    // Copied into a map for lookup by name; a header missing from the log reads as empty text and
    // fails its comparison.
    std::map<std::string, std::string> headers(log[0].headers.begin(), log[0].headers.end());
    EXPECT_EQ(headers["X-ENC"],
              engine::ToHex(engine::Sha1(engine::BytesFromString(envelope.xEnc))));
    EXPECT_EQ(headers["X-COMMON"],
              engine::ToHex(engine::Sha1(engine::BytesFromString(envelope.xCommon))));
    EXPECT_EQ(headers["cache-control"], "no-cache");
}

TEST(RequestLogBoundTest, KeepsTheLatestUpToItsCapacity) {
    // With room for three entries, adding p0 to p4 drops the two oldest, p0 and p1, and the rest
    // keep their order.
    RequestLog log(3);
    for (int i = 0; i < 5; ++i) {
        LoggedRequest entry;
        entry.path = "p" + std::to_string(i);
        log.Add(std::move(entry));
    }
    std::vector<std::string> paths;
    for (const auto& entry : log.Entries()) {
        paths.push_back(entry.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"p2", "p3", "p4"}));
}

TEST_F(RequestLogTest, ALargeBodyKeepsItsDigestAndItsStartOnly) {
    Device device;
    // 262,144 characters, enough to take the body past kWholeBytes, so it is not kept as a parsed
    // object.
    const std::string filler(256 * 1024, 'a');
    client.Call(device, "user/first", R"({"password":"secret12","filler":")" + filler + "\"}");
    // The body as it should look after masking. The excerpt and the digest are both taken from
    // this text and not from the one sent, so neither depends on the password.
    const std::string logged = R"({"password":"***","filler":")" + filler + "\"}";
    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].body);
    EXPECT_EQ(log[0].bodyExcerpt, logged.substr(0, LoggedRequest::kWholeBytes));
    EXPECT_EQ(log[0].bodyDigest, engine::ToHex(engine::Sha1(engine::BytesFromString(logged))));
    // The size limit applies to each part by itself: the small common part stays whole and needs
    // no excerpt.
    ASSERT_TRUE(log[0].common);
    EXPECT_TRUE(log[0].commonExcerpt.empty());
    // The excerpt takes up one kWholeBytes, which leaves less than another for everything else in
    // the entry.
    EXPECT_LT(log[0].Bytes(), 2 * LoggedRequest::kWholeBytes);
}

TEST(RequestLogBoundTest, KeepsTheLatestWithinItsBytes) {
    // The byte limit is the one that acts here, as ten entries are far below 100. Three excerpts
    // of 3000 come to 9000 and fit with their small extras; a fourth would make 12,000, so only p7
    // to p9 remain.
    RequestLog log(100, 10'000);
    for (int i = 0; i < 10; ++i) {
        LoggedRequest entry;
        entry.path = "p" + std::to_string(i);
        entry.bodyExcerpt = std::string(3000, 'x');
        log.Add(std::move(entry));
    }
    std::vector<std::string> paths;
    for (const auto& entry : log.Entries()) {
        paths.push_back(entry.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"p7", "p8", "p9"}));
    EXPECT_LE(log.Bytes(), 10'000u);
}

TEST_F(RequestLogTest, ClearEmptiesIt) {
    Device device;
    // Puts an entry in the log first, so that the zero size below comes from Clear.
    client.Call(device, "user/first");
    server->Log().Clear();
    EXPECT_EQ(server->Log().Size(), 0u);
}

}  // namespace
}  // namespace localserver::testing
