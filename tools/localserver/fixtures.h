#pragma once

#include <filesystem>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/server_error.h"

namespace localserver {

// The authored answers of content/server/ (its README.md says what each file holds).
struct Fixtures {
    Zavel::Common::Json::JsonObject titleInfo;
    Zavel::Common::Json::JsonObject messageMaster;
    Zavel::Common::Json::JsonObject newPlayer;
    Zavel::Common::Json::JsonObject license;
    Zavel::Common::Json::JsonObject introduction;
    Zavel::Common::Json::JsonObject tutorial;
    Zavel::Common::Json::JsonObject serverErrors;
    Zavel::Common::Json::JsonObject multiplayerRoom;
    Zavel::Common::Json::JsonObject menu;
    Zavel::Common::Json::JsonObject login;
    Zavel::Common::Json::JsonObject puzzle;
    Zavel::Common::Json::JsonObject support;
    Zavel::Common::Json::JsonObject stageInfo;
    Zavel::Common::Json::JsonObject areaMap;
    Zavel::Common::Json::JsonObject cards;
    Zavel::Common::Json::JsonObject gacha;
    Zavel::Common::Json::JsonObject exchange;

    // Throws std::runtime_error naming the file that is missing or not a JSON object.
    static Fixtures Load(const std::filesystem::path& folder);

    // The server's own error answer of that name in server_errors.json; an unknown name
    // gives a plain TOP error, so a typo in the fixture still sends the player back.
    ServerError Error(std::string_view name) const;
};

}  // namespace localserver
