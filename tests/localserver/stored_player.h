#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/localserver/reply_fields.h"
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
// One signed-up player of a server whose players database the test may edit between calls,
// with the server stopped (what a grant outside the calls under test leaves behind), on a
// clock the test moves.
class StoredPlayerServer {
public:
    StoredPlayerServer();

    Reply Call(const std::string& path, const std::string& body = "{}");
    // Another player of the same server, and a call of theirs.
    Device SignUpAnother();
    Reply CallAs(Device& someone, const std::string& path, const std::string& body = "{}");
    // Stops the server, changes the stored player, and starts it again on the same clock.
    void Edit(const std::function<void(Player&)>& edit);

    TestClock clock;
    Device device;

private:
    TempFolder data;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

}  // namespace localserver::testing
