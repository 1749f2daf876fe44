#include "tests/localserver/stored_player.h"

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player_state.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {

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
    {
        Database database(data.Database());
        Statement select(database, "SELECT user_no, state FROM player WHERE device_id = ?");
        select.Bind(1, device.deviceId);
        if (!select.Step()) {
            throw std::runtime_error("the stored player is gone");
        }
        const std::int64_t userNo = select.Integer(0);
        Player player;
        ReadPlayerState(select.Text(1), player);
        edit(player);
        Statement(database, "UPDATE player SET state = ? WHERE user_no = ?")
            .Bind(1, PlayerStateJson(player))
            .Bind(2, userNo)
            .Run();
    }
    server = StartServer(data.Path(), clock.Reader());
    client = std::make_unique<RawClient>(*server);
}

std::optional<std::string> ErrorCodeOf(const Reply& reply) {
    const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
    return error != nullptr ? TextAt(*error, "code") : std::nullopt;
}

}  // namespace localserver::testing
