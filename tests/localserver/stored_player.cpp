#include "tests/localserver/stored_player.h"

#include <gtest/gtest.h>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player_state.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {

void EditStoredPlayer(const TempFolder& data, const std::string& deviceId,
                      const std::function<void(Json::JsonObject& state)>& edit) {
    Database database(data.Database());
    Statement select(database, "SELECT user_no, state FROM player WHERE device_id = ?");
    select.Bind(1, deviceId);
    ASSERT_TRUE(select.Step()) << "no player of that device";
    Json::JsonObject state = ReadJsonObject(select.Text(1));
    const std::int64_t userNo = select.Integer(0);
    edit(state);
    Statement(database, "UPDATE player SET state = ? WHERE user_no = ?")
        .Bind(1, ToJsonText(Object(std::move(state))))
        .Bind(2, userNo)
        .Run();
}

void EditStoredPlayer(const TempFolder& data, const std::string& deviceId,
                      const std::function<void(Player& player)>& edit) {
    EditStoredPlayer(data, deviceId, [&](Json::JsonObject& state) {
        Player player;
        ReadPlayerState(ToJsonText(Object(state)), player);
        edit(player);
        state = ReadJsonObject(PlayerStateJson(player));
    });
}

StoredPlayerServer::StoredPlayerServer()
    : server(StartServer(data.Path(), clock.Reader())),
      client(std::make_unique<RawClient>(*server)) {
    device = client->SignUp();
}

Reply StoredPlayerServer::Call(const std::string& path, const std::string& body) {
    return client->Call(device, path, body);
}

Device StoredPlayerServer::SignUpAnother() {
    return client->SignUp();
}

Reply StoredPlayerServer::CallAs(Device& someone, const std::string& path,
                                 const std::string& body) {
    return client->Call(someone, path, body);
}

void StoredPlayerServer::Edit(const std::function<void(Player&)>& edit) {
    client.reset();
    server.reset();
    EditStoredPlayer(data, device.deviceId, edit);
    server = StartServer(data.Path(), clock.Reader());
    client = std::make_unique<RawClient>(*server);
}

}  // namespace localserver::testing
