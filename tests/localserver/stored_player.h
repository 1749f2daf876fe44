#pragma once

#include <functional>
#include <string>

#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/player.h"

namespace localserver::testing {

// Changes the stored state of the device's player in the players database of that data folder
// (no server running on it), as an older server or a later grant would have left it.
void EditStoredPlayer(const TempFolder& data, const std::string& deviceId,
                      const std::function<void(Json::JsonObject& state)>& edit);
// The same through the player as the server reads it.
void EditStoredPlayer(const TempFolder& data, const std::string& deviceId,
                      const std::function<void(Player& player)>& edit);

// Signs a player up on a server of that data folder, then edits its stored state.
template <class Edit>
Device StoredPlayer(const TempFolder& data, const Edit& edit) {
    Device device;
    {
        auto server = StartServer(data.Path());
        RawClient client(*server);
        device = client.SignUp();
    }
    EditStoredPlayer(data, device.deviceId, edit);
    return device;
}

}  // namespace localserver::testing
