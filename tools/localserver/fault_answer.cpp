/*
 * Builds the answers that stand in for a normal one. The faults in an answer's content are
 * enciphered with the response key and sent with status 200, so a client gets through the envelope
 * and meets the fault only in the JSON. The other kinds act before that, through the status, the
 * delay, the dropped connection or a body that is no envelope at all. WithoutResponseField instead
 * edits the JSON of a real answer, before it is enciphered.
 */
#include "tools/localserver/fault_answer.h"

#include <chrono>
#include <variant>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

Json::JsonValue TimeText(std::chrono::system_clock::time_point at) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    return Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(ms).ToIsoString());
}

std::string ErrorAnswer(const Fault& fault) {
    const auto now = std::chrono::system_clock::now();
    Json::JsonObject error;
    Put(error, "code", Text(fault.code));
    Put(error, "process", Text(fault.process));
    Put(error, "message", Text(fault.message));
    // Only this process name carries a maintenance window. It opens at the answer's own `nowTime`,
    // since both come from one clock reading, and lasts one hour.
    if (fault.process == "MAINTENANCE") {
        Json::JsonObject maintenance;
        Put(maintenance, "startDt", TimeText(now));
        Put(maintenance, "endDt", TimeText(now + std::chrono::hours(1)));
        Put(maintenance, "dialogText", Text(fault.message));
        Put(error, "maintenanceInfo", Object(std::move(maintenance)));
    }
    Json::JsonObject common;
    Put(common, "nowTime", TimeText(now));
    Put(common, "error", Object(std::move(error)));
    Json::JsonObject answer;
    Put(answer, "common", Object(std::move(common)));
    // An empty response is still sent, so the answer keeps both top-level parts and differs from a
    // normal one by its error.
    Put(answer, "response", Object({}));
    return ToJsonText(Object(std::move(answer)));
}

// A well-formed answer whose only content is a refusal by result code.
std::string ResultAnswer(const Fault& fault) {
    Json::JsonObject common;
    Put(common, "nowTime", TimeText(std::chrono::system_clock::now()));
    Json::JsonObject response;
    Put(response, "resultCode", Text(fault.code));
    Json::JsonObject answer;
    Put(answer, "common", Object(std::move(common)));
    Put(answer, "response", Object(std::move(response)));
    return ToJsonText(Object(std::move(answer)));
}

}  // namespace

OutgoingAnswer FaultAnswer(const Fault& fault, std::string_view responseKey) {
    switch (fault.kind) {
        case Fault::Kind::Status:
            return {fault.status, ""};
        case Fault::Kind::Delay:
            return {200, "", fault.delaySeconds};
        case Fault::Kind::NotBase64:
            // '%' is outside the Base64 alphabet, so this fails at the first decoding step. It is
            // sent as it stands, without enciphering.
            return {200, "%%% this answer is not Base64 %%%"};
        case Fault::Kind::BadJson:
            // The JSON breaks off after a colon, so it deciphers and inflates properly and fails
            // only in the parser.
            return {200, EncipherText("{\"common\":{\"nowTime\":", responseKey)};
        case Fault::Kind::Null:
            return {200, EncipherText("null", responseKey)};
        case Fault::Kind::EmptyObject:
            return {200, EncipherText("{}", responseKey)};
        case Fault::Kind::NoCommon:
            return {200, EncipherText("{\"response\":{}}", responseKey)};
        case Fault::Kind::Error:
            return {200, EncipherText(ErrorAnswer(fault), responseKey)};
        case Fault::Kind::Result:
            return {200, EncipherText(ResultAnswer(fault), responseKey)};
        case Fault::Kind::Drop:
            return {0, "", 0, true};
        // There is no answer to build without the handler's JSON, so a call with this kind ends in
        // the 500 below.
        case Fault::Kind::Omit:
            break;
    }
    return {500, ""};
}

std::string WithoutResponseField(std::string_view answerJson, std::string_view field) {
    Json::JsonObject answer = ReadJsonObject(answerJson);
    // Only direct members of the top-level "response" object are removed; the same name deeper
    // down or in "common" stays. If the response is not an object or lacks the field, the content
    // is left as it was.
    for (auto& [key, value] : answer.members) {
        if (auto* response = std::get_if<Json::JsonObject>(&value.storage);
            response != nullptr && key == "response") {
            std::erase_if(response->members,
                          [field](const auto& member) { return member.first == field; });
        }
    }
    return ToJsonText(Object(std::move(answer)));
}

}  // namespace localserver
