#include "tests/localserver/test_server.h"

#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"
#include "src/Common/Json/JsonWriter.h"
#include "tests/support/key_folder.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

const Json::JsonObject& Member(const std::optional<Json::JsonObject>& answer, const char* key) {
    static const Json::JsonObject empty;
    if (!answer) {
        ADD_FAILURE() << "no answer";
        return empty;
    }
    const Json::JsonObject* object = ObjectAt(*answer, key);
    if (object == nullptr) {
        ADD_FAILURE() << "answer without " << key;
        return empty;
    }
    return *object;
}

}  // namespace

const std::filesystem::path& TestKeyFolder() {
    // Removed at the end of the binary.
    static const Zavel::TestSupport::KeyFolder keys("zavel-localserver-test");
    static const std::filesystem::path folder = keys.Keys();
    return folder;
}

std::string Device::NextCommonJson() {
    std::string out = "{\"userNo\":0,\"customerId\":\"\",\"deviceId\":";
    Json::JsonWriter::AppendString(out, deviceId);
    out += ",\"osType\":\"android\",\"appVer\":\"1.0.0\",\"assetVer\":1,\"token\":";
    if (token) {
        Json::JsonWriter::AppendString(out, *token);
    } else {
        out += "null";
    }
    out += ",\"retryKey\":" + std::to_string(++retryKey) + ",\"noticeDt\":0}";
    return out;
}

const Json::JsonObject& Reply::Common() const {
    return Member(answer, "common");
}

const Json::JsonObject& Reply::Response() const {
    return Member(answer, "response");
}

RawClient::RawClient(Server& server)
    : server(server), http(engine::HttpClientSettings{{server.Keys().caFile.string()}}) {}

Envelope RawClient::Seal(std::string_view commonJson, std::string_view bodyJson) const {
    const auto& rsa = server.Keys().rsa;
    const auto publicKey =
        engine::RsaPublicKey::FromBase64(rsa.ModulusBase64(), rsa.ExponentBase64());
    const std::string key = RandomHex(8);
    Envelope envelope;
    envelope.xEnc = engine::Base64Encode(publicKey.EncryptPkcs1(engine::BytesFromString(key)));
    envelope.xCommon = engine::Base64Encode(engine::BytesFromString(EncipherText(commonJson, key)));
    envelope.body = EncipherText(bodyJson, key);
    return envelope;
}

std::vector<engine::HttpHeader> RawClient::Headers(const Envelope& envelope) {
    return {{"cache-control", "no-cache"},
            {"Content-Type", "application/json"},
            {"X-COMMON", envelope.xCommon},
            {"description", ""},
            {"X-ENC", envelope.xEnc}};
}

std::shared_ptr<engine::HttpRequest> RawClient::Start(const std::string& path,
                                                      const Envelope& envelope,
                                                      double timeoutSeconds) {
    auto request = std::make_shared<engine::HttpRequest>(engine::HttpMethod::Post,
                                                         server.BaseAddress() + path);
    for (const auto& header : Headers(envelope)) {
        request->AddHeader(header.name, header.value);
    }
    request->SetBody(engine::BytesFromString(envelope.body));
    request->SetTimeoutSeconds(timeoutSeconds);
    http.Send(request);
    return request;
}

Reply RawClient::Finish(engine::HttpRequest& request) {
    const bool done = engine::loopback::WaitUntil(
        [&] {
            http.WaitForResults(0.05);
            http.Poll();
            return request.IsDone();
        },
        30);
    EXPECT_TRUE(done) << "no answer from the server";
    Reply reply;
    reply.failure = request.Failure();
    reply.status = request.StatusCode();
    reply.body = engine::StringFromBytes(request.ResponseBody());
    if (reply.status == 200) {
        try {
            reply.answer =
                ReadJsonObject(DecipherText(reply.body, server.Keys().responseKey, kMaxPlainBytes));
        } catch (const std::exception&) {
        }
    }
    return reply;
}

Reply RawClient::Send(const std::string& path, const Envelope& envelope, double timeoutSeconds) {
    return Finish(*Start(path, envelope, timeoutSeconds));
}

Reply RawClient::SendRaw(engine::HttpMethod method, const std::string& path,
                         const std::vector<engine::HttpHeader>& headers, const std::string& body,
                         double timeoutSeconds) {
    auto request = std::make_shared<engine::HttpRequest>(method, server.BaseAddress() + path);
    for (const auto& header : headers) {
        request->AddHeader(header.name, header.value);
    }
    request->SetBody(engine::BytesFromString(body));
    request->SetTimeoutSeconds(timeoutSeconds);
    http.Send(request);
    return Finish(*request);
}

Reply RawClient::Call(Device& device, const std::string& path, std::string_view bodyJson) {
    Reply reply = Send(path, Seal(device.NextCommonJson(), bodyJson));
    const Json::JsonObject* common = reply.answer ? ObjectAt(*reply.answer, "common") : nullptr;
    if (common != nullptr && ObjectAt(*common, "error") == nullptr) {
        if (auto key = IntegerAt(*common, "retryKey")) {
            device.retryKey = *key;
        }
        if (auto token = TextAt(*common, "token"); token && !token->empty()) {
            device.token = token;
        }
    }
    return reply;
}

Device RawClient::SignUp() {
    Device device;
    const Reply first = Call(device, "user/first");
    const std::string deviceId = TextAt(first.Response(), "deviceId").value_or("");
    std::string body = "{\"deviceId\":";
    Json::JsonWriter::AppendString(body, deviceId);
    body += "}";
    Call(device, "user/registration", body);
    device.deviceId = deviceId;
    Call(device, "user/login");
    return device;
}

std::unique_ptr<Server> StartServer(const std::filesystem::path& dataFolder, GameApi::Clock clock) {
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.dataFolder = dataFolder;
    options.clock = std::move(clock);
    return std::make_unique<Server>(std::move(options));
}

std::unique_ptr<Server> StartServer(const ConnectionLimits& limits) {
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.limits = limits;
    return std::make_unique<Server>(std::move(options));
}

}  // namespace localserver::testing
