// "/setting/migration/exe": takes a player over to this device by id and password. The
// player gets a new device id, so the old device's id stops working.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/migration_password.h"

namespace localserver {
namespace {

void SettingMigrationExe(Call& call) {
    Player* player = call.players.ByMigrationId(TextAt(call.body, "migrationId").value_or(""));
    if (player == nullptr) {
        call.Fail("migrationFailed");
        return;
    }
    if (player->migrationFailures >= kMigrationAttempts) {
        call.Fail("migrationLocked");
        return;
    }
    if (!MatchesMigrationPassword(*player, TextAt(call.body, "password").value_or(""))) {
        ++player->migrationFailures;
        call.Fail("migrationFailed");
        return;
    }
    if (call.player == player) {
        call.player = nullptr;
    }
    player->migrationId.clear();
    player->migrationDigest.clear();
    Put(call.response, "deviceId", Text(call.players.MoveToNewDevice(*player)));
}

const RegisterHandler settingMigrationExeHandler("setting/migration/exe", Session::NotNeeded,
                                                 &SettingMigrationExe);

}  // namespace
}  // namespace localserver
