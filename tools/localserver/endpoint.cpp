/*
 * Takes one HTTP request through to a sealed answer, filling the log entry as it goes, so that a
 * refused or failed call still shows how far it got. `Handle` prepares the entry and turns
 * exceptions into a 500; `Answer` does the steps, each of which may end the call early. The mutex
 * guards only `Record`, which takes the entry that `Handle` returned.
 */
#include "tools/localserver/endpoint.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/digest.h"
#include "engine/crypto/hex.h"
#include "src/Common/Json/JsonException.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/fault_answer.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/request_path.h"

namespace localserver {
namespace {

constexpr std::string_view kReviewPrefix = "review/";

// Secrets a request may carry; the log keeps that they were there, not what they were.
void Redact(Json::JsonObject& object) {
    // Only top-level members are looked at. Empty and non-string values stay as they are, so the
    // log still tells an empty or null token from a sent one.
    for (auto& [key, value] : object.members) {
        const std::string* text = value.As<std::string>();
        if ((key == "token" || key == "password" || key == "confirmPassword") && text != nullptr &&
            !text->empty()) {
            value = Text("***");
        }
    }
}

std::string Sha1Hex(const std::string& text) {
    return engine::ToHex(engine::Sha1(engine::BytesFromString(text)));
}

// Header names ignore case: "x-enc" matches "X-ENC". Names of different length are unequal, and
// the unsigned parameters matter because `tolower` is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The headers as received, with the enciphered envelope parts as digests only and long values
// cut short.
std::vector<std::pair<std::string, std::string>> LoggedHeaders(const IncomingRequest& request) {
    // A copy, since `Answer` still needs the full envelope headers.
    auto headers = request.headers;
    for (auto& [name, value] : headers) {
        if (SameName(name, "X-ENC") || SameName(name, "X-COMMON")) {
            value = Sha1Hex(value);
        } else if (value.size() > LoggedRequest::kHeaderBytes) {
            value.resize(LoggedRequest::kHeaderBytes);
        }
    }
    return headers;
}

// The same envelope sent again gives the same digest, which also goes to the game API. The
// newlines mark where each part ends, so "ab" with "c" differs from "a" with "bc".
std::string EnvelopeDigest(const IncomingRequest& request) {
    const std::string all =
        request.Header("X-ENC") + '\n' + request.Header("X-COMMON") + '\n' + request.body;
    return Sha1Hex(all);
}

}  // namespace

Endpoint::Endpoint(const ServerKeys& keys, GameApi& api, FaultTable& faults, RequestLog& log,
                   std::function<void(const LoggedRequest&)> onRequest)
    : keys(keys), api(api), faults(faults), log(log), onRequest(std::move(onRequest)) {}

ServedRequest Endpoint::Handle(const IncomingRequest& request) {
    ServedRequest served;
    LoggedRequest& entry = served.entry;
    entry.path = NormalizePath(request.target);
    // "review/client/error/log" becomes "client/error/log" with `review` set, so handlers and
    // faults are looked up under one name for both roots.
    if (entry.path.starts_with(kReviewPrefix)) {
        entry.review = true;
        entry.path.erase(0, kReviewPrefix.size());
    }
    entry.headers = LoggedHeaders(request);
    entry.envelopeDigest = EnvelopeDigest(request);

    try {
        served.answer = Answer(request, entry);
    } catch (const std::exception& e) {
        // A handler fault is the server's own; the client sees an ordinary 500.
        entry.error = std::string("server failure: ") + e.what();
        served.answer = {500, ""};
    }
    entry.status = served.answer.status;
    return served;
}

void Endpoint::Record(LoggedRequest entry) {
    // One lock over both steps lets `onRequest` see entries in the order the log gets them. The
    // callback must not call `Record` itself: the mutex is not recursive and would deadlock.
    std::lock_guard lock(recording);
    if (onRequest) {
        onRequest(entry);
    }
    log.Add(std::move(entry));
}

OutgoingAnswer Endpoint::Answer(const IncomingRequest& request, LoggedRequest& entry) {
    if (request.method != "POST") {
        entry.error = "method " + request.method;
        return {405, ""};
    }
    // Checked before the envelope is opened, so an unknown path costs no RSA work.
    if (!api.Knows(entry.path)) {
        entry.error = "no handler";
        return {404, ""};
    }
    Json::JsonObject common;
    Json::JsonObject body;
    try {
        const OpenedRequest opened = OpenRequest(
            request.Header("X-ENC"), request.Header("X-COMMON"), request.body, keys.rsa);
        common = ReadJsonObject(opened.commonJson);
        body = ReadJsonObject(opened.bodyJson);
    } catch (const EnvelopeError& e) {
        entry.error = e.what();
        return {400, ""};
    } catch (const Json::JsonException& e) {
        entry.error = std::string("JSON: ") + e.what();
        return {400, ""};
    }
    // A small call can inflate to a megabyte: the log keeps a bounded part of it.
    Json::JsonObject loggedCommon = common;
    Json::JsonObject loggedBody = body;
    // Must come before the parts are kept for the log, and works on copies because `api.Handle`
    // needs the real token.
    Redact(loggedCommon);
    Redact(loggedBody);
    entry.commonDigest =
        KeepLoggedPart(loggedCommon, entry.common, entry.commonExcerpt, entry.wholeBytes);
    entry.bodyDigest = KeepLoggedPart(loggedBody, entry.body, entry.bodyExcerpt, entry.wholeBytes);

    // Asked only once the call has opened: one refused with 400, 404 or 405 does not reach the
    // fault table.
    const std::optional<Fault> fault = faults.Take(entry.path);
    if (fault) {
        entry.fault = fault->Describe();
    }
    // Delay and Omit need a real answer and go on; other kinds answer here, without the game API
    // running the call.
    if (fault && fault->kind != Fault::Kind::Delay && fault->kind != Fault::Kind::Omit) {
        return FaultAnswer(*fault, keys.responseKey);
    }
    const GameApi::Result result = api.Handle(entry.path, common, body, entry.envelopeDigest);
    entry.tokenState = result.tokenState;
    entry.note = result.note;
    const double delay = fault ? fault->delaySeconds : 0.0;
    // Sealed as one text even when it holds a shared part: removing a field can shift the text,
    // and `partAt` would no longer point at the part.
    if (fault && fault->kind == Fault::Kind::Omit) {
        return {
            200,
            EncipherText(WithoutResponseField(result.answerJson, fault->code), keys.responseKey),
            delay};
    }
    // Reuses the part's ready gzip member. With `partAt` 100, a part of 5000 bytes and an answer
    // of 5200, only the first and last 100 bytes go through gzip here.
    if (result.part != nullptr) {
        return {200,
                EncipherAnswer(result.answerJson, *result.part, result.partAt, keys.responseKey),
                delay};
    }
    return {200, EncipherText(result.answerJson, keys.responseKey), delay};
}

}  // namespace localserver
