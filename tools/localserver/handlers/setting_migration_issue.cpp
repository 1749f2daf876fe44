// "/setting/migration/issue": a take-over id and password for moving to another device.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/migration_password.h"

namespace localserver {
namespace {

void SettingMigrationIssue(Call& call) {
    const std::string password = TextAt(call.body, "password").value_or("");
    if (!IsAcceptableMigrationPassword(password) ||
        TextAt(call.body, "confirmPassword") != password) {
        call.Fail("migrationPassword");
        return;
    }
    // Ten characters: the length the title's take-over entry accepts.
    std::string migrationId;
    do {
        migrationId = RandomDigits(10);
    } while (call.players.ByMigrationId(migrationId) != nullptr);
    call.player->migrationId = migrationId;
    SetMigrationPassword(*call.player, password);
    Put(call.response, "migrationId", Text(migrationId));
}

const RegisterHandler settingMigrationIssueHandler("setting/migration/issue", Session::Needed,
                                                   &SettingMigrationIssue);

}  // namespace
}  // namespace localserver
