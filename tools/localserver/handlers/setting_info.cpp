// "setting/info": the take-over id and the web addresses of the settings screen.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void SettingInfo(Call& call) {
    Put(call.response, "migrationId", Text(call.player->migrationId));
    if (const Json::JsonObject* urls = ObjectAt(call.fixtures.titleInfo, "urlData")) {
        for (const auto& [key, value] : urls->members) {
            Put(call.response, key, value);
        }
    }
}

const RegisterHandler settingInfoHandler("setting/info", Session::Needed, &SettingInfo);

}  // namespace
}  // namespace localserver
