/*
 * Sends requests through HttpManager to the fixture's server and compares what arrives: method,
 * path, header order, key, body and common part. A send returns before its call is made, so a test
 * pumps until the server has counted the call and then reads the record, where call.raw is the
 * HTTP message as received and call.key, call.body and call.common are its contents in the clear.
 * The last two tests leave the server out and exercise AESEncryptor directly, once for round trips
 * and once for texts it must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/EncryptManager.h"
#include "Common/Network/Http/Protocol/ErrorLogRequest.h"
#include "Common/Network/Http/Protocol/ErrorLogResponse.h"
#include "Common/Network/Http/Protocol/SettingMigrationResetRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationResetResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "tests/network/PipelineFixture.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::AESEncryptor;
using HttpManagerImplement::EncryptManager;
using TestSupport::PipelineFixture;

class EnvelopeTest : public PipelineFixture {};

TEST_F(EnvelopeTest, SendsTheHeadersInOrderAndTheServerReadsWhatWasBuilt) {
    HttpManager::SendRequest<TitleInfoRequest, TitleInfoResponse>(
        TitleInfoRequest("device-1", "android", "2.3.4"), nullptr);
    // This has to stop the test on failure: without a recorded call the at(0) below would throw.
    ASSERT_TRUE(PumpUntilCalls(1));
    const auto call = server.Calls().at(0);

    EXPECT_EQ(call.raw.method, "POST");
    EXPECT_EQ(call.raw.target, "/title/info");
    std::vector<std::string> names;
    for (const auto& [name, value] : call.raw.headers) {
        names.push_back(name);
    }
    // The transport adds its own (Host, Content-Length, ...) around these five.
    std::vector<std::string> ours;
    // Filtering keeps the order of arrival, so the comparison below checks how the five stand
    // relative to each other, wherever the transport put its own. Names are matched by exact case,
    // so "Cache-Control" would count as missing.
    for (const auto& name : names) {
        if (name == "cache-control" || name == "Content-Type" || name == "X-COMMON" ||
            name == "description" || name == "X-ENC") {
            ours.push_back(name);
        }
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"cache-control", "Content-Type", "X-COMMON",
                                              "description", "X-ENC"}));
    EXPECT_EQ(*call.raw.Find("cache-control"), "no-cache");
    EXPECT_EQ(*call.raw.Find("Content-Type"), "application/json");
    EXPECT_EQ(*call.raw.Find("description"), "");
    // Find gives a null pointer for an absent header. An Expect: 100-continue header would have
    // the client wait for an interim answer before sending the body.
    EXPECT_EQ(call.raw.Find("Expect"), nullptr);
    EXPECT_EQ(call.raw.Find("X-ENC")->size(), 172u);
    // AES-128 takes a 16-byte key, and the key's characters are used directly as those bytes, so
    // it must be exactly 16 characters long.
    EXPECT_EQ(call.key.size(), 16u);
    EXPECT_EQ(call.key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(call.body, R"({"deviceId":"device-1","osType":"android","appVer":"2.3.4"})");
    // The common part does not borrow from the request: its deviceId is null although the body
    // carries "device-1". Unset values are written as null, not left out, and the text is compared
    // whole, so member order counts too.
    EXPECT_EQ(call.common,
              R"({"userNo":0,"customerId":"","deviceId":null,"osType":"android","appVer":"2.3.4",)"
              R"("assetVer":7,"token":null,"retryKey":1,"noticeDt":0})");
}

// The second path begins with a slash of its own, so its target keeps two. Joining must not tidy
// that away.
TEST_F(EnvelopeTest, AddressesEveryPathAsWrittenAfterTheBase) {
    struct Case {
        std::function<void()> send;
        std::string target;
        std::string body;
    };
    const std::vector<Case> cases = {
        {[] { HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>({}, nullptr); },
         "/user/first", "{}"},
        {[] {
             HttpManager::SendRequest<SettingMigrationResetRequest, SettingMigrationResetResponse>(
                 {}, nullptr);
         },
         "//setting/migration/reset", "{}"},
        {[] {
             HttpManager::SendRequest<ErrorLogRequest, ErrorLogResponse>(
                 ErrorLogRequest(ErrorLogRequest::ErrorType::Error,
                                 ErrorLogRequest::Tag::SavePrefsDecryptError, "m"),
                 nullptr);
         },
         "/client/error/log",
         R"({"errorType":"Error","tag":"SavePrefsDecryptError","message":"m"})"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].send();
        // The server's record grows over the loop, so case i waits for i + 1 calls and then finds
        // its own at index i.
        ASSERT_TRUE(PumpUntilCalls(i + 1));
        const auto call = server.Calls().at(i);
        EXPECT_EQ(call.raw.target, cases[i].target);
        EXPECT_EQ(call.body, cases[i].body);
    }
}

// Both sends happen before a frame is pumped, with the flag switched between them. A pipeline that
// read isReview later would give both calls the same path.
TEST_F(EnvelopeTest, FollowsTheReviewFlagAtEachSend) {
    host->isReview = true;
    HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>({}, nullptr);
    host->isReview = false;
    HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>({}, nullptr);
    ASSERT_TRUE(PumpUntilCalls(2));
    std::vector<std::string> targets;
    for (const auto& call : server.Calls()) {
        targets.push_back(call.raw.target);
    }
    // The two calls are in flight together and may arrive in either order, so the targets are
    // sorted before comparing.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/review/user/first", "/user/first"}));
}

// Equal input under an equal key must still give different texts, which the fresh IV of an
// encryption provides. The Japanese value checks that multi-byte UTF-8 survives the round trip.
TEST(AESEncryptor, EachEncryptionDiffersAndDecryptsBack) {
    const std::string key = EncryptManager::CreateRequestKey();
    const std::string json = R"({"a":"日本語"})";
    const std::string first = AESEncryptor::Encrypt(json, key);
    const std::string second = AESEncryptor::Encrypt(json, key);
    EXPECT_NE(first, second);
    EXPECT_EQ(AESEncryptor::Decrypt(first, key), json);
    EXPECT_EQ(AESEncryptor::Decrypt(second, key), json);
    EXPECT_NE(EncryptManager::CreateRequestKey(), key);
}

TEST(AESEncryptor, RefusesEveryBrokenText) {
    const std::string key = "0123456789abcdef";
    const engine::Bytes iv(16, 7);
    // Built by hand to get past the earlier steps: valid Base64, a full 16-byte IV in front and a
    // cipher text made with the right key. Decrypting yields "plain", which fails only at
    // decompression.
    engine::Bytes notGzip = iv;
    const engine::Bytes cipher = engine::Aes128CbcEncrypt(engine::BytesFromString("plain"),
                                                          engine::BytesFromString(key), iv);
    notGzip.insert(notGzip.end(), cipher.begin(), cipher.end());
    // The rows break the text at successive layers. "AAAA", for example, is valid Base64 but
    // decodes to 3 bytes, too few for the 16-byte IV.
    const struct {
        const char* name;
        std::string text;
        std::string key;
    } cases[] = {
        {"empty", "", key},
        {"not Base64", "not base64!", key},
        {"shorter than an IV", "AAAA", key},
        {"wrong key", AESEncryptor::Encrypt("{}", key), "fedcba9876543210"},
        {"not gzip", engine::Base64Encode(notGzip), key},
    };
    for (const auto& c : cases) {
        EXPECT_ANY_THROW(AESEncryptor::Decrypt(c.text, c.key)) << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Common::Network::Http
