// "/setting/migration/reset": withdraws the take-over id.
#include "tools/localserver/handler_registry.h"

namespace localserver {
namespace {

// The digest goes with the id, so neither is left without the other. Clearing empty strings does
// nothing, so repeating the call is harmless.
void SettingMigrationReset(Call& call) {
    call.player->migrationId.clear();
    call.player->migrationDigest.clear();
}

const RegisterHandler settingMigrationResetHandler("setting/migration/reset", Session::Needed,
                                                   &SettingMigrationReset);

}  // namespace
}  // namespace localserver
