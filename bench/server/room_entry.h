// A new player of the local game server, made straight through its game API, and the entry
// token its multiplayer connection opens with: for the benchmarks of rooms.
#pragma once

#include <string>
#include <string_view>

#include "tools/localserver/game_api.h"
#include "tools/localserver/json_text.h"

namespace bench {

// Walks a new player through three game API calls, each fed by the answer before it. The deviceId
// from user/first goes into both the common fields and the body of user/registration, and the
// token that call answers joins the common fields for multi/entry, whose own token is the result.
// The common object is shared and grows between calls, so their order matters. A field that is
// absent or of another type reads as an empty string, which is then passed on or returned.
inline std::string NewPlayersEntryToken(localserver::GameApi& api) {
    namespace Json = Zavel::Common::Json;
    // Returns a copy, because the parsed answer that the found pointer came from ends with the
    // lambda.
    const auto response = [](const localserver::GameApi::Result& result) {
        const Json::JsonObject answer = localserver::ReadJsonObject(result.answerJson);
        const Json::JsonValue* found = answer.Find("response");
        return found != nullptr && found->As<Json::JsonObject>() != nullptr
                   ? *found->As<Json::JsonObject>()
                   : Json::JsonObject{};
    };
    const auto text = [](const Json::JsonObject& object, std::string_view key) {
        const Json::JsonValue* found = object.Find(key);
        return found != nullptr && found->As<std::string>() != nullptr ? *found->As<std::string>()
                                                                       : std::string();
    };
    Json::JsonObject common;
    const std::string deviceId =
        text(response(api.Handle("user/first", common, {}, "")), "deviceId");
    common.members.emplace_back("deviceId", Json::JsonValue(deviceId));
    Json::JsonObject body;
    body.members.emplace_back("deviceId", Json::JsonValue(deviceId));
    const std::string token =
        text(response(api.Handle("user/registration", common, body, "")), "token");
    common.members.emplace_back("token", Json::JsonValue(token));
    return text(response(api.Handle("multi/entry", common, {}, "")), "token");
}

}  // namespace bench
