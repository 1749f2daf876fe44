#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/common_request.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/multiplayer_ledger.h"
#include "tools/localserver/players.h"
#include "tools/localserver/server_error.h"
#include "tools/localserver/store_receipt_key.h"

namespace localserver {

// One deciphered call as a handler sees it, and the answer it fills in.
struct Call {
    Call(const CommonRequest& common, const Zavel::Common::Json::JsonObject& body,
         const Fixtures& fixtures, Players& players, Player* player)
        : common(common), body(body), fixtures(fixtures), players(players), player(player) {}

    const CommonRequest& common;
    const Zavel::Common::Json::JsonObject& body;
    const Fixtures& fixtures;
    Players& players;
    // The device's player: signed in for handlers that need a session, else whoever the
    // device id names (or none). A handler that signs a player in sets it.
    Player* player;
    // What store purchases are checked with; none when the server was given no store key.
    const StoreReceiptKey* storeKey = nullptr;
    // The entry tokens and room plays of multiplayer.
    MultiplayerLedger* multiplayer = nullptr;
    // The server's clock at the call (Unix milliseconds): what a play's time is counted on.
    std::int64_t now = 0;

    Zavel::Common::Json::JsonObject response;
    std::optional<ServerError> error;
    bool tokenIssued = false;
    bool withMessageMaster = false;
    bool withBadges = false;
    // The voice unlocks the common part brings (`userVoiceList`); none when empty.
    Zavel::Common::Json::JsonArray userVoiceList;
    // What the request log should show of the call beyond its outcome (a refused purchase).
    std::string note;

    // Ends the call with the server error of that name (server_errors.json).
    void Fail(std::string_view name) { error = fixtures.Error(name); }
};

}  // namespace localserver
