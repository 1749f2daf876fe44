// The envelope over real HTTPS: what the server deciphers, what it answers and what it refuses.
#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Runs a fresh server and a raw client for each test, seals envelopes by hand and checks both the
// reply and the server's log. A test takes a Device, draws its common JSON, seals that with a body
// and sends the result to a path. Refusals come from a table whose rows each spoil one good
// envelope before it is sent. The last test keeps several requests open at once before it finishes
// any of them.
class EnvelopeTest : public ::testing::Test {
protected:
    std::unique_ptr<Server> server = StartServer();
    // The client is built from the server, so it has to be declared after it; members are also
    // destroyed in reverse, which ends the client first.
    RawClient client{*server};
};

// The header and the footer menu draw these from the master; without them the running game
// would show empty texts.
TEST_F(EnvelopeTest, TheMessageMasterCarriesTheChromeTexts) {
    Device device;
    const Reply reply = client.Send(
        "title/info", client.Seal(device.NextCommonJson(),
                                  R"({"deviceId":"","osType":"android","appVer":"1.0.0"})"));
    ASSERT_TRUE(reply.answer);
    const Json::JsonObject* master = ObjectAt(reply.Common(), "msgMast");
    ASSERT_NE(master, nullptr);
    for (const char* id :
         {"G_header_fubocoin_001", "G_header_stamina_001", "G_header_stamina_002",
          "G_header_stamina_003", "G_ranking_dialog_0014", "G_ranking_dialog_0026"}) {
        EXPECT_TRUE(TextAt(*master, id)) << id;
    }
    // The placeholders must arrive unfilled, since the text is a pattern for two values.
    EXPECT_EQ(TextAt(*master, "G_header_fubocoin_001"), "{0}/{1}");
}

TEST_F(EnvelopeTest, TitleInfoRoundTripsAndIsLoggedAsSent) {
    Device device;
    const std::string common = device.NextCommonJson();
    const std::string body = R"({"deviceId":"","osType":"android","appVer":"1.0.0"})";
    const Reply reply = client.Send("title/info", client.Seal(common, body));

    ASSERT_EQ(reply.status, 200);
    ASSERT_TRUE(reply.answer);
    EXPECT_TRUE(TextAt(reply.Common(), "nowTime"));
    EXPECT_EQ(IntegerAt(reply.Common(), "retryKey"), 1);
    ASSERT_NE(ObjectAt(reply.Common(), "msgMast"), nullptr);
    EXPECT_TRUE(TextAt(*ObjectAt(reply.Common(), "msgMast"), "G_common_dialog_msg_network_err_01"));
    EXPECT_NE(ObjectAt(reply.Response(), "clientVersionData"), nullptr);
    const Json::JsonObject* userData = ObjectAt(reply.Response(), "userData");
    ASSERT_NE(userData, nullptr);
    // The key has to be present with a null value; a missing key would not do, as the result of
    // Find is dereferenced.
    EXPECT_TRUE(userData->Find("userNo")->IsNull());

    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "title/info");
    EXPECT_EQ(log[0].status, 200);
    std::vector<std::string> clientHeaders;
    for (const std::string& name : log[0].HeaderNames()) {
        // These three are left out of the comparison; the remaining names must match in order and
        // in letter case.
        if (name != "Host" && name != "Accept" && name != "Content-Length") {
            clientHeaders.push_back(name);
        }
    }
    EXPECT_EQ(clientHeaders, (std::vector<std::string>{"cache-control", "Content-Type", "X-COMMON",
                                                       "description", "X-ENC"}));
    ASSERT_TRUE(log[0].common && log[0].body);
    // The log holds parsed objects, so writing them out again and comparing text also checks that
    // fields kept their order and values.
    EXPECT_EQ(ToJsonText(Object(*log[0].common)), common);
    EXPECT_EQ(ToJsonText(Object(*log[0].body)), body);
    EXPECT_EQ(log[0].tokenState, "null");
}

TEST_F(EnvelopeTest, ReSentBytesGetTheSameAnswerUnderAFreshIv) {
    Device device = client.SignUp();
    // Sealed once and sent twice, so both calls carry identical bytes; sealing again would make a
    // different request.
    const Envelope envelope = client.Seal(device.NextCommonJson(), "{}");
    const Reply first = client.Send("license/info", envelope);
    const Reply again = client.Send("license/info", envelope);
    ASSERT_TRUE(first.answer && again.answer);
    // 22 Base64 characters carry 132 bits, enough to cover a 16-byte IV at the front of the body.
    EXPECT_NE(first.body.substr(0, 22), again.body.substr(0, 22)) << "the IV is drawn per answer";
    // The bodies differ, so sameness is judged on the opened answers.
    EXPECT_EQ(ToJsonText(Object(*first.answer)), ToJsonText(Object(*again.answer)));
    const auto log = server->Log().EntriesFor("license/info");
    ASSERT_EQ(log.size(), 2u);
    // Equal digests show that the log recognises both entries as the same envelope.
    EXPECT_EQ(log[0].envelopeDigest, log[1].envelopeDigest);
}

TEST_F(EnvelopeTest, DoubleSlashAndReviewPathsReachTheirHandler) {
    Device device = client.SignUp();
    Envelope envelope = client.Seal(device.NextCommonJson(), "{}");
    EXPECT_EQ(client.Send("/setting/migration/reset", envelope).status, 200);
    EXPECT_EQ(client.Send("review/title/info", client.Seal(device.NextCommonJson(), "{}")).status,
              200);
    // Entries are taken from the back, which keeps the checks independent of any calls that
    // signing up has logged before these two.
    const auto log = server->Log().Entries();
    EXPECT_EQ(log[log.size() - 2].path, "setting/migration/reset");
    EXPECT_FALSE(log[log.size() - 2].review);
    EXPECT_EQ(log.back().path, "title/info");
    EXPECT_TRUE(log.back().review);
}

// One way to break an envelope and the status it must earn. The name becomes part of the test's
// name, so it may hold only letters and digits. The spoiler is a plain function pointer, so its
// lambdas cannot capture; what they need of the server comes in as an argument.
struct Refusal {
    const char* name;
    // Spoils a good envelope.
    void (*spoil)(Envelope&, const Server&);
    long status;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Encrypts a chosen key with the server's own public key. The block therefore decrypts properly,
// and a refusal must come from the key inside it.
std::string WrapKey(const Server& server, std::string_view key) {
    const auto& rsa = server.Keys().rsa;
    const auto publicKey =
        engine::RsaPublicKey::FromBase64(rsa.ModulusBase64(), rsa.ExponentBase64());
    return engine::Base64Encode(publicKey.EncryptPkcs1(engine::BytesFromString(key)));
}

// The two WrapKey rows differ in what is wrong: "ABCDEFGHIJKLMNOP" has letters past F and is no
// hex text, while "0123456789abcdef" is well formed but is not the key the envelope was sealed
// with. XCommonEncipheredOnce puts the body's ciphertext where the header's belongs.
const Refusal kRefusals[] = {
    {"XEncMissing", [](Envelope& e, const Server&) { e.xEnc.clear(); }, 400},
    {"XEncNotBase64", [](Envelope& e, const Server&) { e.xEnc = "not*base64!"; }, 400},
    {"XEncShortBlock",
     [](Envelope& e, const Server&) { e.xEnc = engine::Base64Encode(engine::Bytes(64, 7)); }, 400},
    {"XEncGarbageBlock",
     [](Envelope& e, const Server&) { e.xEnc = engine::Base64Encode(engine::Bytes(128, 7)); }, 400},
    {"XEncKeyNotHex", [](Envelope& e, const Server& s) { e.xEnc = WrapKey(s, "ABCDEFGHIJKLMNOP"); },
     400},
    {"XEncOtherKey", [](Envelope& e, const Server& s) { e.xEnc = WrapKey(s, "0123456789abcdef"); },
     400},
    {"XCommonMissing", [](Envelope& e, const Server&) { e.xCommon.clear(); }, 400},
    {"XCommonEncipheredOnce", [](Envelope& e, const Server&) { e.xCommon = e.body; }, 400},
    {"BodyNotBase64", [](Envelope& e, const Server&) { e.body = "%%%"; }, 400},
    {"BodyEmpty", [](Envelope& e, const Server&) { e.body.clear(); }, 400},
};

class EnvelopeRefusalTest : public EnvelopeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EnvelopeRefusalTest, IsAnsweredWithItsStatusAndLogged) {
    Device device;
    Envelope envelope = client.Seal(device.NextCommonJson(), "{}");
    // The envelope is good until this call, so the one spoiled part accounts for the refusal.
    GetParam().spoil(envelope, *server);
    const Reply reply = client.Send("title/info", envelope);
    EXPECT_EQ(reply.status, GetParam().status);
    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].error.empty());
    // No common part is logged even for the rows that spoil only the body and leave X-COMMON
    // intact.
    EXPECT_FALSE(log[0].common);
}

INSTANTIATE_TEST_SUITE_P(Envelopes, EnvelopeRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Each worker keeps its key's decryption context: a key block it refused must not spoil the
// calls after it, on whichever worker they land.
TEST_F(EnvelopeTest, GoodEnvelopesAfterRefusedKeyBlocksAreAnswered) {
    Device device;
    // Each round pairs a refused block with a good call, and eight rounds give the pairs a chance
    // to meet on the same worker.
    for (int i = 0; i < 8; ++i) {
        Envelope bad = client.Seal(device.NextCommonJson(), "{}");
        bad.xEnc = engine::Base64Encode(engine::Bytes(128, 7));
        EXPECT_EQ(client.Send("title/info", bad).status, 400) << i;
        const Reply good = client.Send(
            "title/info", client.Seal(device.NextCommonJson(),
                                      R"({"deviceId":"","osType":"android","appVer":"1.0.0"})"));
        EXPECT_TRUE(good.answer) << i;
    }
}

TEST_F(EnvelopeTest, NonJsonPartsAreRefused) {
    Device device;
    // Here the common part is not JSON at all; in the next call the body is valid JSON, but an
    // array where an object is required.
    EXPECT_EQ(client.Send("title/info", client.Seal("not json", "{}")).status, 400);
    EXPECT_EQ(client.Send("title/info", client.Seal(device.NextCommonJson(), "[1]")).status, 400);
}

TEST_F(EnvelopeTest, UnknownPathAndOtherMethodsAreRefused) {
    Device device;
    EXPECT_EQ(client.Send("no/such/path", client.Seal(device.NextCommonJson(), "{}")).status, 404);
    // The call has no envelope, so 405 instead of 400 shows that the method is judged first.
    EXPECT_EQ(client.SendRaw(engine::HttpMethod::Get, "title/info", {}, "").status, 405);
}

// The server handles several calls at once: each in flight is answered for its own player,
// logged once, and a re-send of one made in the crowd still gets its first answer.
TEST_F(EnvelopeTest, CallsInFlightTogetherAreEachAnsweredForTheirPlayerAndLoggedOnce) {
    constexpr int kCalls = 8;
    std::vector<Device> devices;
    std::vector<std::optional<std::int64_t>> userNos;
    // Each player first calls alone, which records the number that the crowded call must answer
    // with.
    for (int i = 0; i < kCalls; ++i) {
        devices.push_back(client.SignUp());
        const Reply alone = client.Call(devices.back(), "setting/info");
        ASSERT_TRUE(alone.answer);
        userNos.push_back(IntegerAt(*ObjectAt(alone.Common(), "userData"), "userNo"));
    }
    // Drops the sign-ups and the calls made alone, so the count below covers only the crowd.
    server->Log().Clear();
    std::vector<Envelope> sent;
    std::vector<std::shared_ptr<engine::HttpRequest>> inFlight;
    // Every request is started before any is finished; finishing inside this loop would run them
    // one by one and test nothing of the overlap. The envelopes are kept for the re-send.
    for (Device& device : devices) {
        sent.push_back(client.Seal(device.NextCommonJson(), "{}"));
        inFlight.push_back(client.Start("setting/info", sent.back(), 10));
    }
    std::vector<Reply> replies;
    for (int i = 0; i < kCalls; ++i) {
        replies.push_back(client.Finish(*inFlight[static_cast<std::size_t>(i)]));
        ASSERT_TRUE(replies.back().answer) << i;
        const Json::JsonObject* userData = ObjectAt(replies.back().Common(), "userData");
        ASSERT_NE(userData, nullptr) << i;
        EXPECT_EQ(IntegerAt(*userData, "userNo"), userNos[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(server->Log().EntriesFor("setting/info").size(), static_cast<std::size_t>(kCalls));

    // Comes after the count, because the re-send is a further call. Its envelope is the fourth
    // player's, so it is compared with the fourth reply.
    const Reply resent = client.Send("setting/info", sent[3]);
    ASSERT_TRUE(resent.answer);
    EXPECT_EQ(ToJsonText(Object(*resent.answer)), ToJsonText(Object(*replies[3].answer)));
}

}  // namespace
}  // namespace localserver::testing
